#!/bin/sh

# SPDX-FileCopyrightText: 2026 Quillmere
#
# SPDX-License-Identifier: MIT

# Runs a test with the accessibility bus that screen readers use, on the session bus that the
# caller started (dbus-run-session), so that Qt's bridge to it is active and tells of changes.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
# Qt connects to the bus once the launcher has registered it.
sleep 0.5
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
status=$?
kill "$launcher" 2>/dev/null
exit $status
