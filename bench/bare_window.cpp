// The baseline for the start-up benchmark: the least a Qt Widgets program does to show a
// window of the calculator's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setGeometry(206, 174, 696, 480);
    window.show();
    return application.exec();
}
