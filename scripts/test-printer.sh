# Sourced by test.sh: a CUPS printer that writes PDF files, set as the default printer for the
# printing test, and the undoing of all of it afterwards. Needs root (or sudo without a password);
# without it the printing test is told why and skips.

LEXORIN_PRINTER=LexorinTestPDF
LEXORIN_PRINTER_PACKAGES=(cups printer-driver-cups-pdf poppler-utils)
# cups-pdf reads the settings of the device cups-pdf:/NAME from cups-pdf-NAME.conf.
LEXORIN_PDF_INSTANCE=lexorin-test
LEXORIN_PDF_CONF=/etc/cups/cups-pdf-$LEXORIN_PDF_INSTANCE.conf

_printer_sudo=()
_started_cupsd=
_previous_default=
_added_printer=

_scheduler_running() {
    LC_ALL=C lpstat -r 2>/dev/null | grep -q 'scheduler is running'
}

# Sets up the printer and exports LEXORIN_PRINTER and LEXORIN_PDF_DIR for the test, or exports
# LEXORIN_CUPS_UNAVAILABLE with the reason when this machine cannot run CUPS for us.
start_test_printer() {
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
            _printer_sudo=(sudo -n)
        else
            export LEXORIN_CUPS_UNAVAILABLE="Printing on a real CUPS server was not tested: setting up a printer needs root, and this user is not root and has no sudo without a password."
            echo "$LEXORIN_CUPS_UNAVAILABLE" >&2
            return 0
        fi
    fi
    ensure_packages "${LEXORIN_PRINTER_PACKAGES[@]}"

    if ! _scheduler_running; then
        # In the foreground of a background job, so that its process id is ours to stop.
        "${_printer_sudo[@]}" cupsd -f >/dev/null 2>&1 &
        _started_cupsd=$!
        local tries=0
        until _scheduler_running; do
            if [ $tries -ge 100 ] || ! kill -0 "$_started_cupsd" 2>/dev/null; then
                echo "The CUPS scheduler (cupsd) did not start." >&2
                return 1
            fi
            sleep 0.1
            tries=$((tries + 1))
        done
    fi

    _previous_default=$(LC_ALL=C lpstat -d 2>/dev/null | sed -n 's/^system default destination: //p')
    LEXORIN_PDF_DIR=$(mktemp -d "${TMPDIR:-/tmp}/lexorin-pdf.XXXXXX") || return 1
    echo "Out $LEXORIN_PDF_DIR" | "${_printer_sudo[@]}" tee "$LEXORIN_PDF_CONF" >/dev/null || return 1
    # pdftocairo keeps the printed text as text, so that the test can read the lines back; the
    # file is named after the job (no job number) and the job's own title is preferred.
    "${_printer_sudo[@]}" lpadmin -p "$LEXORIN_PRINTER" -v "cups-pdf:/$LEXORIN_PDF_INSTANCE" -E \
        -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o pdftops-renderer-default=pdftocairo \
        -o Label=0 -o TitlePref=1 2> >(grep -v 'Printer drivers are deprecated' >&2) || return 1
    _added_printer=1
    "${_printer_sudo[@]}" lpadmin -d "$LEXORIN_PRINTER" || return 1
    export LEXORIN_PRINTER LEXORIN_PDF_DIR
    echo "Printing test: CUPS printer $LEXORIN_PRINTER (default) writes into $LEXORIN_PDF_DIR"
}

# Undoes what start_test_printer did, and only that.
stop_test_printer() {
    if [ -n "$_added_printer" ]; then
        [ -n "$_previous_default" ] && [ "$_previous_default" != "$LEXORIN_PRINTER" ] &&
            "${_printer_sudo[@]}" lpadmin -d "$_previous_default"
        "${_printer_sudo[@]}" lpadmin -x "$LEXORIN_PRINTER"
        _added_printer=
    fi
    [ -f "$LEXORIN_PDF_CONF" ] && "${_printer_sudo[@]}" rm -f "$LEXORIN_PDF_CONF"
    [ -n "${LEXORIN_PDF_DIR:-}" ] && "${_printer_sudo[@]}" rm -rf "$LEXORIN_PDF_DIR"
    if [ -n "$_started_cupsd" ]; then
        "${_printer_sudo[@]}" kill "$_started_cupsd" 2>/dev/null
        wait "$_started_cupsd" 2>/dev/null
        _started_cupsd=
    fi
}
