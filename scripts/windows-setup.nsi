; SPDX-FileCopyrightText: 2026 Quillmere
;
; SPDX-License-Identifier: MIT

; The setup program for Windows, built by scripts/windows.sh:
;   makensis -DVERSION=1.0 -DSTAGE=<program folder> -DOUTFILE=<setup.exe> -DICON=<lexorin.ico>
;            -DNOTICES=<program folder>\NOTICES.txt
; It shows the licences of Lexorin and of every part it bundles, installs the program folder (the
; page and the licence texts beside the program) into Program Files, adds a Start menu entry and
; an uninstaller that Apps & features lists, in English, Russian or Ukrainian as Windows speaks. /S
; installs without a question, and the uninstaller takes /S too.

; A 64-bit setup program for a 64-bit program; it also runs where Windows has no 32-bit layer
; (Wine without its 32-bit half, Windows on ARM without x86 emulation of installers).
Target amd64-unicode
SetCompressor /SOLID lzma

!define APP "Lexorin"
!define PUBLISHER "Quillmere"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
RequestExecutionLevel admin
ShowInstDetails show

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${APP} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

; Qt Charts is under the GPL 3, so the licences are shown, not asked to be accepted: the GPL
; governs copying, and using the program needs no agreement.
!include MUI2.nsh
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_LICENSEPAGE_TEXT_TOP "$(LicenceTop)"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "$(LicenceBottom)"
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${NOTICES}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; NSIS's own pages in every language of the program; the setup program and the uninstaller speak the
; language of the user's Windows where it is one of these, and English otherwise.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Ukrainian"

LangString LicenceTop ${LANG_ENGLISH} "Lexorin and the parts it bundles are given under these licences."
LangString LicenceTop ${LANG_RUSSIAN} "Lexorin и входящие в него части распространяются на условиях этих лицензий."
LangString LicenceTop ${LANG_UKRAINIAN} "Lexorin і частини, що входять до нього, надаються на умовах цих ліцензій."
LangString LicenceBottom ${LANG_ENGLISH} "The full texts are also installed beside the program."
LangString LicenceBottom ${LANG_RUSSIAN} "Полные тексты лицензий также устанавливаются рядом с программой."
LangString LicenceBottom ${LANG_UKRAINIAN} "Повні тексти ліцензій також встановлюються поруч із програмою."
; What the Start menu shows of the shortcut, as the desktop entry's comment on Linux.
LangString ShortcutDescription ${LANG_ENGLISH} "Test your English grammar at four levels"
LangString ShortcutDescription ${LANG_RUSSIAN} "Проверьте свою грамматику английского языка на четырёх уровнях"
LangString ShortcutDescription ${LANG_UKRAINIAN} "Перевірте свої знання англійської граматики на чотирьох рівнях"

Function .onInit
    ; A 64-bit program: its folder is the 64-bit Program Files and its keys the 64-bit registry.
    SetRegView 64
FunctionEnd

Function un.onInit
    SetRegView 64
FunctionEnd

Section "Lexorin"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    File /r "${STAGE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\lexorin.exe" "" "$INSTDIR\lexorin.exe" 0 \
        SW_SHOWNORMAL "" "$(ShortcutDescription)"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lexorin.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; Apps & features shows the size in kilobytes.
    SectionGetSize 0 $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${APP}.lnk"
    ; Only what the setup program put there; a list the user saved into the folder stays.
    Delete "$INSTDIR\lexorin.exe"
    Delete "$INSTDIR\index.html"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\NOTICES.txt"
    RMDir /r "$INSTDIR\licenses"
    Delete "$INSTDIR\*.dll"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    ; Qt's own catalogues, from which its dialogs speak the program's language.
    RMDir /r "$INSTDIR\translations"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
