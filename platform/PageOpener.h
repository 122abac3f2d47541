#pragma once

#include <QString>

// Opens a local file in the desktop's browser, or throws PlatformError when the desktop has
// nothing that can open it.
void openLocalPage(const QString &path);
