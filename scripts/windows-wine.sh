# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# The checks of the Windows build under Wine, for scripts/windows.sh (sourced, not run). Everything
# runs in a throwaway Wine prefix, on a virtual display of its own and with a print server of the
# tests' own; the user's Wine prefix, display and printers are never touched.

# Starts Xvfb on a free display; exports DISPLAY and LEXORIN_XVFB_PID.
_start_display() {
    local fifo=$1/displayfd
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    LEXORIN_XVFB_PID=$!
    local number
    read -r -t 20 number <"$fifo" || fail "Xvfb did not start."
    export DISPLAY=:$number LEXORIN_XVFB_PID
}

# A folder of this machine as Wine's drive Z: names it.
_windows_path() { local p=$1; echo "Z:${p//\//\\}"; }

# Qt's and MinGW's DLLs on the path of the Windows programs of the build folder (the suites), as
# Windows' own search path: set for the suites only, so that the installed program is seen to
# bring every DLL it needs.
_wine_dll_path() {
    local folders=() folder
    for folder in "${DLL_PATH[@]}"; do folders+=("$(_windows_path "$folder")"); done
    (IFS=';' && echo "${folders[*]}")
}
# Seconds a suite may take under Wine; the slowest takes about a minute.
SUITE_LIMIT=${LEXORIN_WINE_SUITE_LIMIT:-300}

# Ends what run_under_wine started, each by its own id or prefix, however the run ends.
_stop_wine() {
    if [ -n "${WINEPREFIX:-}" ]; then wineserver -k >/dev/null 2>&1 || true; fi
    if [ -n "${LEXORIN_XVFB_PID:-}" ]; then kill "$LEXORIN_XVFB_PID" 2>/dev/null || true; fi
    if [ -n "${LEXORIN_CUPSD_PID:-}" ]; then stop_print_server || true; fi
    if [ -n "${_wine_dir:-}" ]; then rm -rf "$_wine_dir"; fi
    return 0
}

# Waits up to $2 seconds for a window whose title is $1; prints its id.
_window() {
    local id i
    for ((i = 0; i < $2 * 2; i++)); do
        id=$(xdotool search --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ] &&
            { echo "$id"; return 0; }
        sleep 0.5
    done
    return 1
}

# The visible windows of the display, one id a line.
_windows_now() { xdotool search --onlyvisible --name '.*' 2>/dev/null | sort; }

# Waits up to $2 seconds for a visible window that is not among the ids in $1, and whose title
# holds $3 if given; prints its id. Wine maps windows of its own that are not the program's (one
# pixel, such as the one `start` leaves while it waits, or one as large as the display), which are
# passed over.
_new_window() {
    local known=$1 id i WIDTH HEIGHT X Y SCREEN WINDOW screen_width
    screen_width=$(xdotool getdisplaygeometry | cut -d' ' -f1)
    for ((i = 0; i < $2 * 4; i++)); do
        for id in $(comm -13 <(echo "$known") <(_windows_now)); do
            [ -z "${3:-}" ] || xdotool getwindowname "$id" 2>/dev/null | grep -q "$3" || continue
            eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || continue
            [ "${WIDTH:-0}" -ge 100 ] && [ "${HEIGHT:-0}" -ge 100 ] &&
                [ "${WIDTH:-0}" -lt "$screen_width" ] && { echo "$id"; return 0; }
        done
        sleep 0.25
    done
    return 1
}

# Waits up to $2 seconds for window $1 to be gone from the display; Wine takes a moment.
_gone() {
    local i
    for ((i = 0; i < $2 * 4; i++)); do
        _windows_now | grep -qx "$1" || return 0
        sleep 0.25
    done
    return 1
}

# Clicks the point (x, y) of window $1's client area, and waits a moment for the answer.
_click_in() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click 1
    sleep "${LEXORIN_WALK_PAUSE:-0.4}"
}

# Presses keys on whatever has the keyboard.
_keys() {
    xdotool key --delay 80 "$@"
    sleep "${LEXORIN_WALK_PAUSE:-0.4}"
}

# Shoots window $1 into the PNG $2.
_shoot() {
    local X Y WIDTH HEIGHT SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
}

# The ticks of the learner's walk, one a question of the Basic Level: the digit keys pressed on
# it, "-" for none. The list of mistakes they make fills one page and part of a second.
LEXORIN_WALK_TICKS=(1 - 2 1 - 2 3 - 1 3 4 3 - - 2 3 5 4 4 - 1 1 4 - - 3 - - - -)

# A learner's walk through the program on the display, as the program started by "$@" meets it:
# Start, the Basic Level by keys and clicks to "Rezult", the results window, the review and a
# round of practice, Save through the file dialog to $WALK_SAVE_AS (typed as the dialog wants
# it), Print where $WALK_PRINT is set, the link, and Exit. Screenshots go to $WALK_SHOTS-*.png.
# Fails, saying where, at the first step that does not answer.
_learner_walk() {
    local before test results review practice dialog q i
    before=$(_windows_now)
    "$@" &
    local program=$!
    test=$(_new_window "$before" 90 Lexorin) || { echo "  the test window did not appear"; return 1; }
    sleep 2
    _shoot "$test" "$WALK_SHOTS-test-window-intro.png"
    _click_in "$test" 133 340 # Start
    for ((q = 0; q < 30; q++)); do
        [ "${LEXORIN_WALK_TICKS[q]}" = - ] || _keys "${LEXORIN_WALK_TICKS[q]}"
        [ $q -ne 12 ] || _shoot "$test" "$WALK_SHOTS-test-window-question.png"
        _click_in "$test" 325 340 # Next >
    done
    before=$(_windows_now)
    _click_in "$test" 325 340 # Rezult
    results=$(_new_window "$before" 30) || { echo "  no results window after Rezult"; return 1; }
    sleep 1
    _shoot "$results" "$WALK_SHOTS-results-window.png"

    before=$(_windows_now)
    _click_in "$results" 208 321 # Review mistakes
    review=$(_new_window "$before" 30) || { echo "  no review after Review mistakes"; return 1; }
    sleep 1
    _shoot "$review" "$WALK_SHOTS-review-window.png"
    before=$(_windows_now)
    _keys alt+t # Try these again
    practice=$(_new_window "$before" 30) || { echo "  no practice after Alt+T"; return 1; }
    sleep 1
    _keys 1 Return # tick the first option of the first question, Check
    _shoot "$practice" "$WALK_SHOTS-practice-window.png"
    _keys Escape # the practice closes
    _gone "$practice" 10 || { echo "  Esc did not close the practice"; return 1; }
    # With no window manager on the display, the learner gives the review the keyboard back by
    # clicking its heading.
    _click_in "$review" 100 15
    _keys Escape # and the review
    _gone "$review" 10 || { echo "  Esc did not close the review"; return 1; }

    before=$(_windows_now)
    _click_in "$results" 245 284 # Save
    dialog=$(_new_window "$before" 30) || { echo "  no file dialog after Save"; return 1; }
    sleep 1
    _shoot "$dialog" "$WALK_SHOTS-save-dialog.png"
    xdotool key ctrl+a
    xdotool type --delay 40 "$WALK_SAVE_AS"
    _keys Return
    sleep 1
    if [ -n "${WALK_PRINT:-}" ]; then
        # Wine gives a click on a window that a closed dialog has just handed back to the
        # activation of that window; a click on the chart comes first, as a learner's would.
        _click_in "$results" 208 100
        _click_in "$results" 157 284 # Print
        # Wine's own printing takes a while to hand the pages on; the walk goes on once they are
        # there, or after half a minute.
        for ((i = 0; i < 60; i++)); do
            [ -s "${LEXORIN_PDF_DIR:-/nonexistent}/job.pdf" ] && break
            sleep 0.5
        done
    fi
    _shoot "$results" "$WALK_SHOTS-results-after.png"
    _click_in "$results" 333 284 # Close
    _click_in "$test" 60 395     # the test window back, by its web address, which does nothing
    _click_in "$test" 276 382    # the maker's name: the page beside the program
    sleep 3
    _click_in "$test" 421 340 # Exit
    local i
    for ((i = 0; i < 40; i++)); do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.25
    done
    if kill -0 "$program" 2>/dev/null; then
        echo "  the program was still running 10 seconds after Exit"
        kill "$program" 2>/dev/null
        return 1
    fi
    wait "$program" || { echo "  the program ended with status $? after Exit"; return 1; }
}

# Waits until the print server has written the job to $1 and has no job left, then says and
# checks that it is two pages under the job's name "Test".
_two_pages_titled_test() {
    local pdf=$1 i pages title
    for ((i = 0; i < 120; i++)); do
        [ -s "$pdf" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
        sleep 0.5
    done
    if [ ! -s "$pdf" ]; then
        echo "  no page reached the print server; its log ends:"
        tail -n 5 "$LEXORIN_PDF_DIR/../log/error_log" 2>/dev/null | sed 's/^/    /'
        return 1
    fi
    pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
    title=$(pdfinfo "$pdf" | sed -n 's/^Title: *//p')
    echo "  printed: $pages pages, titled \"$title\""
    [ "$pages" = 2 ] && [ "$title" = Test ]
}

# The pages that tst_windowsprinting sent through Wine's default printer, as the tests' own PDF
# printer wrote them: 57 lines, 56 on the first page 12 points apart (100 dots at 600 dots an
# inch) at one left edge, the last alone on a second page, under the job's name "Test".
_check_printed_pages() {
    local pdf=$LEXORIN_PDF_DIR/job.pdf
    _two_pages_titled_test "$pdf" || return 1
    pdftotext -bbox "$pdf" - | awk '
        /<page / { page++ }
        /<word / && />Line</ {
            match($0, /xMin="[0-9.]+"/); x = substr($0, RSTART + 6, RLENGTH - 7) + 0
            match($0, /yMin="[0-9.]+"/); y = substr($0, RSTART + 6, RLENGTH - 7) + 0
            n[page]++
            if (n[page] == 1) { left[page] = x; top[page] = y }
            if (page == 1 && (x - left[1] > 0.5 || left[1] - x > 0.5)) bad = bad " left@" n[1]
            if (page == 1 && (y - top[1] - 12 * (n[1] - 1) > 0.5 || top[1] + 12 * (n[1] - 1) - y > 0.5))
                bad = bad " row@" n[1]
        }
        END {
            printf "  rows: %d on page 1, %d on page 2%s\n", n[1], n[2], bad
            exit !(n[1] == 56 && n[2] == 1 && bad == "" && top[2] - top[1] < 0.5 && top[1] - top[2] < 0.5)
        }'
}

# The list of mistakes that the walk printed, against the list it saved ($1, in code page 1251):
# two pages under the job's name "Test", every word of the list in its order, and the rows 12
# points apart, 56 on the first page and the rest on the second from the same top. Rows are
# counted on the pages and not as lines of the file: an entry of the list that holds a line break
# (a question's stem on two lines) is two lines in the file and one row on paper, on Linux too.
_check_printed_list() {
    local pdf=$LEXORIN_PDF_DIR/job.pdf
    _two_pages_titled_test "$pdf" || return 1
    # Words only: the PDF keeps no blanks, and an empty line prints nothing.
    local words='tr -s "[:space:]" "\n" | grep -v "^$"'
    if ! cmp -s <(iconv -f CP1251 -t UTF-8 "$1" | eval "$words") \
        <(pdftotext -layout "$pdf" - | eval "$words"); then
        echo "  the printed pages do not hold the saved list word for word"
        return 1
    fi
    pdftotext -bbox "$pdf" - | awk '
        /<page / { page++ }
        /<word / {
            match($0, /yMin="[0-9.]+"/); y[++n] = substr($0, RSTART + 6, RLENGTH - 7) + 0
            on[n] = page
            if (!(page in top) || y[n] < top[page]) top[page] = y[n]
        }
        END {
            for (i = 1; i <= n; i++) {
                r = (y[i] - top[on[i]]) / 12
                if (r - int(r + 0.5) > 0.05 || int(r + 0.5) - r > 0.05) bad = " (a word between rows)"
                r = int(r + 0.5) + 1
                if (r > rows[on[i]]) rows[on[i]] = r
            }
            printf "  the pages hold the list word for word; rows: %d on page 1, %d on page 2%s\n",
                rows[1], rows[2], bad
            exit !(rows[1] == 56 && rows[2] >= 1 && bad == "" &&
                top[2] - top[1] < 0.5 && top[1] - top[2] < 0.5)
        }'
}

run_under_wine() {
    _wine_dir=$(mktemp -d /tmp/lexorin-wine.XXXXXX)
    # The print server's filters run as its own user, who must reach the spool inside.
    chmod 0755 "$_wine_dir"
    trap _stop_wine EXIT
    # HOME too is a throwaway folder: Wine and CUPS keep per-user settings there.
    export HOME=$_wine_dir/home WINEPREFIX=$_wine_dir/prefix WINEARCH=win64 WINEDEBUG=-all
    # No Mono, no Gecko (Wine would ask to download them) and no menu entries on the desktop.
    export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
    mkdir -p "$HOME" "$_wine_dir/bin"
    # The desktop's opener, as Wine's browser stand-in and the Linux build call it: a stand-in
    # that records what it is handed, so that no browser of the machine's opens.
    cat >"$_wine_dir/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$*" >>"$_wine_dir/opened"
OPENER
    chmod +x "$_wine_dir/bin/xdg-open"
    export PATH=$_wine_dir/bin:$PATH
    _start_display "$_wine_dir"
    # Wine hands print jobs to the machine's print server through CUPS_SERVER: here the tests' own.
    source "$LEXORIN_ROOT/scripts/print-server.sh"
    start_print_server "$_wine_dir/cups" || echo "$LEXORIN_CUPS_UNAVAILABLE"
    # Wine 8's PostScript driver, which its printers go through, crashes when it sends an
    # OpenType font with CFF outlines (such as the URW fonts that Ghostscript brings) to the
    # printer: Wine, and not the print server started before it, sees only TrueType fonts.
    cat >"$_wine_dir/fonts.conf" <<FONTS
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype</dir>
  <dir>/usr/share/wine/fonts</dir>
  <cachedir>$_wine_dir/fontconfig</cachedir>
</fontconfig>
FONTS
    export FONTCONFIG_FILE=$_wine_dir/fonts.conf

    say "Preparing a throwaway Wine prefix"
    wineboot --init >/dev/null 2>&1 || fail "Wine could not prepare its prefix."
    wineserver -w
    # A Windows desktop opens web pages in its browser. Left without Wine's own browser engine
    # (mshtml= above), the prefix knows no program for .html; Wine's browser stand-in, which
    # already takes its web addresses, takes the pages too, and hands them to the desktop's opener.
    wine reg add 'HKCR\.html' /ve /d htmlfile /f >/dev/null 2>&1 ||
        fail "Wine could not give web pages to its browser stand-in."

    say "Running the suites under Wine"
    local passed=0 failed=0 suite name
    for suite in "$BUILD"/tests/tst_*.exe; do
        name=$(basename "$suite" .exe)
        # Qt Test's own output file: what it writes to standard output is lost under Wine when
        # that is a file.
        # A time limit of its own for each, so that a message box that nobody can see, or
        # anything else that waits for a person, fails the suite instead of holding the run.
        if (cd "$BUILD/tests" && WINEPATH=$(_wine_dll_path) timeout -k 10 "$SUITE_LIMIT" \
            wine "$suite" -o "$(_windows_path "$OUT/$name.log"),txt" >/dev/null 2>&1); then
            passed=$((passed + 1))
            echo "  $name: passed ($(grep -m1 '^Totals' "$OUT/$name.log"))"
        else
            failed=$((failed + 1))
            echo "  $name: FAILED (status $?), see $OUT/$name.log"
            # What a suite that ran out of time left behind goes with it.
            wineserver -k >/dev/null 2>&1 || true
        fi
    done
    # Once more where Windows knows no printer: Wine asks a print server that is not there.
    wineserver -k >/dev/null 2>&1 || true
    if (cd "$BUILD/tests" && CUPS_SERVER=$_wine_dir/no-print-server.sock LEXORIN_PRINTER= \
        LEXORIN_NO_PRINTER=1 WINEPATH=$(_wine_dll_path) timeout -k 10 "$SUITE_LIMIT" \
        wine tst_windowsprinting.exe reportsThatNoPrinterIsInstalled \
        -o "$(_windows_path "$OUT/tst_windowsprinting-no-printer.log"),txt" >/dev/null 2>&1); then
        passed=$((passed + 1))
        echo "  tst_windowsprinting without a printer: passed"
    else
        failed=$((failed + 1))
        echo "  tst_windowsprinting without a printer: FAILED, see $OUT/tst_windowsprinting-no-printer.log"
    fi
    wineserver -k >/dev/null 2>&1 || true

    if [ -n "${LEXORIN_PDF_DIR:-}" ]; then
        if _check_printed_pages; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "  the printed pages are not as they should be: $LEXORIN_PDF_DIR/job.pdf"
        fi
    fi

    say "Installing the setup program silently"
    wine "$SETUP" /S || fail "The setup program failed."
    wineserver -w
    local installed=$WINEPREFIX/drive_c/Program\ Files/Lexorin
    local menu_entry=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Lexorin.lnk
    local missing=0 file
    for file in lexorin.exe index.html uninstall.exe Qt6Core.dll Qt6Charts.dll \
        Qt6PrintSupport.dll platforms/qwindows.dll LICENSE.txt NOTICES.txt \
        licenses/qtcharts/GPL-3.0-only.txt licenses/qtbase/LGPL-3.0-only.txt \
        licenses/qttranslations/qt6-translations-l10n.txt \
        $(cd "$STAGE" && ls translations/qtbase_*.qm); do
        [ -f "$installed/$file" ] || { echo "  missing after setup: $file"; missing=1; }
    done
    [ -f "$menu_entry" ] || { echo "  missing after setup: the Start menu entry"; missing=1; }
    wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lexorin' \
        /v UninstallString >/dev/null 2>&1 ||
        { echo "  missing after setup: the uninstaller's entry in Apps & features"; missing=1; }
    [ $missing -eq 0 ] && passed=$((passed + 1)) || failed=$((failed + 1))

    say "A learner's walk through the installed program"
    local shots=$OUT/screenshots
    rm -rf "$shots" && mkdir -p "$shots"
    rm -f "${LEXORIN_PDF_DIR:-/nonexistent}/job.pdf" "$_wine_dir/opened"
    unset WINEPATH
    # Started by its Start menu entry, as a learner starts it and as Wine's own menu entries start
    # a shortcut (`start /unix` with the shortcut's own path: given a Windows path to a shortcut,
    # start says "File not found"); `start /wait` waits for the program and passes on its exit
    # status.
    if WALK_SHOTS=$shots/wine WALK_SAVE_AS="$(_windows_path "$_wine_dir/wine-list.txt")" \
        WALK_PRINT=1 _learner_walk wine start /wait /unix "$menu_entry"; then
        passed=$((passed + 1))
        echo "  walked: Start, the Basic Level, Rezult, the review, a practice, Save, Print, the link, Exit"
    else
        failed=$((failed + 1))
        echo "  the walk failed; the screenshots so far are in $shots"
    fi
    wineserver -k >/dev/null 2>&1 || true

    # The same walk through the Linux build, whose saved list is what the Windows one must be.
    say "The same walk through the Linux build"
    if WALK_SHOTS=$shots/linux WALK_SAVE_AS="$_wine_dir/linux-list.txt" \
        _learner_walk "$LEXORIN_BUILD/app/lexorin" && [ -s "$_wine_dir/linux-list.txt" ]; then
        if cmp "$_wine_dir/linux-list.txt" "$_wine_dir/wine-list.txt"; then
            passed=$((passed + 1))
            echo "  saved: the same $(wc -c <"$_wine_dir/wine-list.txt") bytes as the Linux build's"
        else
            failed=$((failed + 1))
            echo "  the list saved under Wine differs from the Linux build's (or is missing)"
        fi
    else
        failed=$((failed + 1))
        echo "  the walk through the Linux build failed"
    fi

    if [ -n "${LEXORIN_PDF_DIR:-}" ]; then
        if _check_printed_list "$_wine_dir/linux-list.txt"; then
            passed=$((passed + 1))
        else
            failed=$((failed + 1))
            echo "  the printed list is not as it should be: $LEXORIN_PDF_DIR/job.pdf"
        fi
    fi

    # The link hands the page to the desktop: under Wine, Wine's browser stand-in passes it to
    # the Linux desktop's opener, which here is the recording stand-in.
    # Wine's browser stand-in hands on a file address, its blanks written as %20.
    if grep -q 'Program%20Files/Lexorin/index.html' "$_wine_dir/opened" 2>/dev/null; then
        passed=$((passed + 1))
        echo "  the link handed over: $(head -n 1 "$_wine_dir/opened")"
    else
        failed=$((failed + 1))
        echo "  the link did not hand the installed page to the opener; it got: $(cat "$_wine_dir/opened" 2>/dev/null)"
    fi

    say "Uninstalling silently"
    wine "$installed/uninstall.exe" /S "_?=$(_windows_path "$installed")" || failed=$((failed + 1))
    wineserver -w
    # The uninstaller was run in place (_?=), so it cannot remove itself: Windows' own run of
    # it copies it away first. Everything else must be gone.
    local left
    # A folder that is gone altogether leaves nothing either.
    left=$(cd "$installed" 2>/dev/null && find . -mindepth 1 ! -name uninstall.exe | head -n 5 ||
        true)
    if [ -n "$left" ] || [ -e "$menu_entry" ] ||
        wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lexorin' \
            >/dev/null 2>&1; then
        failed=$((failed + 1))
        echo "  left after the uninstaller: ${left:-} $([ -e "$menu_entry" ] && echo 'the Start menu entry')"
    else
        passed=$((passed + 1))
        echo "  uninstalled: nothing left in Program Files, the Start menu or Apps & features"
    fi
    echo "Wine: $passed passed, $failed failed"
    [ $failed -eq 0 ] || fail "$failed checks under Wine failed."
}
