#include "platform/PageOpener.h"

#include "platform/ErrorDisplay.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

void openLocalPage(const QString &path)
{
    // A file URL reaches the browser as an argument of its own, never through a shell, so blanks
    // and letters beyond ASCII in the folder arrive as they are.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        throw PlatformError(QCoreApplication::translate(
                                "PageOpener", "The page %1 could not be opened: no web browser "
                                              "or other program to open it was found.")
                                .arg(QDir::toNativeSeparators(path)));
    }
}
