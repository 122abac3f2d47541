# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# A print server of the tests' own, sourced by test.sh (and by whatever else must print without
# touching the machine's printers): a throwaway cupsd whose configuration, spool, cache, logs and
# socket all live in one temporary folder, with a PDF-writing printer as its default. Nothing of
# the machine's own print server or of any user's settings is read or changed.
#
#   start_print_server DIR   starts it in DIR (created if missing, emptied first) and exports
#       CUPS_SERVER         the server's socket, which every CUPS client then talks to
#       LEXORIN_PRINTER     the name of its printer, which is the default there
#       LEXORIN_PDF_DIR     the folder the printer writes into (one file, job.pdf, per job)
#       LEXORIN_CUPSD_PID   the scheduler's process id
#     or, when this machine cannot run it, exports LEXORIN_CUPS_UNAVAILABLE with the reason and
#     returns 1.
#   stop_print_server        stops the scheduler by its process id; DIR is left to its owner.

LEXORIN_PRINT_SERVER_PACKAGES=(cups-daemon cups-client cups-filters poppler-utils)

# Lines of the scheduler's configuration that do not depend on the folder.
_print_server_policy='WebInterface No
Browsing No
BrowseLocalProtocols none
DefaultShared No
DefaultAuthType None
# Jobs are kept, so that a test can ask what became of one.
PreserveJobHistory Yes
PreserveJobFiles No
MaxJobs 0
DefaultPolicy open
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy open>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>'

_print_server_ready() {
    CUPS_SERVER=$1 LC_ALL=C lpstat -r 2>/dev/null | grep -q 'scheduler is running'
}

start_print_server() {
    local dir=${1:?start_print_server needs a folder}
    unset LEXORIN_CUPS_UNAVAILABLE
    local tool
    for tool in cupsd lpadmin lpstat; do
        if ! PATH=$PATH:/usr/sbin command -v "$tool" >/dev/null 2>&1; then
            export LEXORIN_CUPS_UNAVAILABLE="Printing on a real CUPS server was not tested: $tool is not installed (Debian packages: ${LEXORIN_PRINT_SERVER_PACKAGES[*]})."
            return 1
        fi
    done
    local ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
    if [ ! -r "$ppd" ]; then
        export LEXORIN_CUPS_UNAVAILABLE="Printing on a real CUPS server was not tested: $ppd is missing (Debian package cups-filters)."
        return 1
    fi

    mkdir -p "$dir" && dir=$(cd "$dir" && pwd) || return 1
    rm -rf "${dir:?}"/{etc,state,cache,spool,log,pdf,cups.sock}
    mkdir -p "$dir"/{etc/ppd,state,cache,spool/tmp,log,pdf} || return 1
    # Run as root, the scheduler hands jobs to its filters as the user lp, who must reach the
    # spool and the printer's folder through this one.
    if [ "$(id -u)" -eq 0 ]; then
        chmod 0755 "$dir"
        chmod 0777 "$dir/pdf"
    fi

    local sock=$dir/cups.sock
    {
        echo "Listen $sock"
        echo "LogLevel warn"
        echo "$_print_server_policy"
    } >"$dir/etc/cupsd.conf"
    {
        echo "ServerRoot $dir/etc"
        echo "StateDir $dir/state"
        echo "CacheDir $dir/cache"
        echo "RequestRoot $dir/spool"
        echo "TempDir $dir/spool/tmp"
        echo "ErrorLog $dir/log/error_log"
        echo "AccessLog $dir/log/access_log"
        echo "PageLog $dir/log/page_log"
        # The printer is a file: device, which lets it work without root (a PDF backend of
        # its own would need root and a configuration file outside this folder).
        echo "FileDevice Yes"
    } >"$dir/etc/cups-files.conf"

    # In the foreground of a background job, so that its process id is ours to stop.
    PATH=$PATH:/usr/sbin cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        </dev/null >"$dir/log/cupsd.out" 2>&1 &
    local pid=$! tries=0
    until _print_server_ready "$sock"; do
        if [ $tries -ge 100 ] || ! kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null
            export LEXORIN_CUPS_UNAVAILABLE="Printing on a real CUPS server was not tested: a private cupsd did not start: $(tail -n 3 "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
            return 1
        fi
        sleep 0.1
        tries=$((tries + 1))
    done

    local printer=LexorinTestPDF
    # The folder is named on the command, so nothing here can reach the machine's own server.
    if ! PATH=$PATH:/usr/sbin lpadmin -h "$sock" -p "$printer" -v "file://$dir/pdf/job.pdf" -E \
        -P "$ppd" 2> >(grep -v 'deprecated' >&2) ||
        ! PATH=$PATH:/usr/sbin lpadmin -h "$sock" -d "$printer"; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        export LEXORIN_CUPS_UNAVAILABLE="Printing on a real CUPS server was not tested: the private cupsd refused the PDF printer; see $dir/log/error_log."
        return 1
    fi

    export CUPS_SERVER=$sock LEXORIN_PRINTER=$printer LEXORIN_PDF_DIR=$dir/pdf
    export LEXORIN_CUPSD_PID=$pid
}

stop_print_server() {
    if [ -n "${LEXORIN_CUPSD_PID:-}" ]; then
        # A scheduler stopped by a test would never see the TERM.
        kill -CONT "$LEXORIN_CUPSD_PID" 2>/dev/null
        kill "$LEXORIN_CUPSD_PID" 2>/dev/null
        wait "$LEXORIN_CUPSD_PID" 2>/dev/null
    fi
    unset LEXORIN_CUPSD_PID CUPS_SERVER
}
