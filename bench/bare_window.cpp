// The baseline for the start-up benchmark: the same window written directly in Qt Widgets, a
// one-line edit and seventeen push buttons placed in code, with no layer, layout or font of ours.
// Built a second time with BARE_WINDOW_FONT, to tell the cost of dentaku's window font from the
// rest: the family the window names, drawn with the substitute dentaku registers for it.
#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.setGeometry(206, 174, 696, 480);
#ifdef BARE_WINDOW_FONT
    QFont::insertSubstitution(QStringLiteral(BARE_WINDOW_FONT), QStringLiteral("IPAPGothic"));
    QFont font(QStringLiteral(BARE_WINDOW_FONT));
    font.setPixelSize(12);
    window.setFont(font);
#endif
    auto *display = new QLineEdit(&window);
    display->setGeometry(200, 144, 121, 20);
    const char *captions[] = {"9", "8", "7", "+", "6", "5",  "4", "-",
                              "3", "2", "1", "*", "0", "AC", ".", "/"};
    for (int i = 0; i < 16; ++i)
        (new QPushButton(QString::fromLatin1(captions[i]), &window))
            ->setGeometry(96 + 80 * (i % 4), 168 + 32 * (i / 4), 75, 25);
    (new QPushButton(QStringLiteral("="), &window))->setGeometry(248, 312, 75, 25);
    window.show();
    return application.exec();
}
