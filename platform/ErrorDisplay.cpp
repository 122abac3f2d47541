#include "platform/ErrorDisplay.h"

#include <QApplication>
#include <QMessageBox>

PlatformError::PlatformError(const QString &message) : std::runtime_error(message.toStdString()) {}

void showError(const QString &message)
{
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationName(), message);
}

void runHandler(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        showError(QString::fromStdString(e.what()));
    } catch (...) {
        showError(QApplication::translate("ErrorDisplay", "An unknown error occurred."));
    }
}
