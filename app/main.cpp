#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "platform/ErrorDisplay.h"

#include <QApplication>

#include <exception>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    try {
        TForm1 testWindow;
        Form1 = &testWindow;
        TForm2 resultsWindow;
        Form2 = &resultsWindow;
        testWindow.show();
        return QApplication::exec();
    } catch (const std::exception &e) {
        showError(QString::fromStdString(e.what()));
    }
    return 0;
}
