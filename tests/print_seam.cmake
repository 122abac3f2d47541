# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# The windows, the program and what they stand on print through printing/DefaultPrinter.h and
# report/PrintJob.h alone: none of them includes a header of one platform's print job
# (printing/linux/, printing/windows/) or the print system's own (CUPS, the spooler), and none
# names a class or function that only one platform has. Such a call would build on that platform
# and break the other's build. Run as cmake -DSOURCE_DIR=... -P print_seam.cmake.
set(platform_names "PrintService|CupsPrintJob|CupsLibrary|WindowsPrintJob|Spooler::|ReadyPrinter|SharedFile")
file(GLOB_RECURSE seam_files
    ${SOURCE_DIR}/app/* ${SOURCE_DIR}/forms/* ${SOURCE_DIR}/widgets/* ${SOURCE_DIR}/desktop/*
    ${SOURCE_DIR}/report/* ${SOURCE_DIR}/bank/* ${SOURCE_DIR}/bench/*
    ${SOURCE_DIR}/printing/*.h ${SOURCE_DIR}/printing/*.cpp)
# The common part of printing/ lies beside the platforms' folders, not in them.
list(FILTER seam_files EXCLUDE REGEX "/printing/(linux|windows)/")
list(FILTER seam_files INCLUDE REGEX "\\.(h|cpp)$")
set(found "")
foreach(file IN LISTS seam_files)
    file(STRINGS ${file} lines)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*//")
            continue()
        endif()
        if(line MATCHES "#[ \t]*include[ \t]*[\"<](printing/(linux|windows)/|cups/|winspool|windows\\.h)"
           OR line MATCHES "(^|[^A-Za-z_])(${platform_names})")
            string(APPEND found "\n  ${file}: ${line}")
        endif()
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "Only a platform's own print job may name what that platform alone has; "
                        "print through printing/DefaultPrinter.h instead:${found}")
endif()
list(LENGTH seam_files count)
message(STATUS "${count} files outside the platforms' print jobs name nothing of them")
