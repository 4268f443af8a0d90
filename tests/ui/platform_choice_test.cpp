#include "forms/qt/platform_choice.h"

#include <QtTest>

// What the program sets for the toolkit before the application object is made, for the sessions
// a user has: the platform, and whether Qt's own scaling is turned off. One table of the rule's
// inputs; the rule takes the variables' values, and the process's environment is never touched.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choosesForTheSession_data()
    {
        // "-" leaves a variable unset; "" sets it empty, as a shell's `NAME= dentaku` does. The
        // scaling the user asked Qt for is "-" or one of QT_ENABLE_HIGHDPI_SCALING, QT_SCALE_FACTOR
        // or QT_SCREEN_SCALE_FACTORS with its value. The platform is the one the toolkit is left
        // with ("-" for its own choice); Qt's scaling is "off" when the program turns it off,
        // "left" when it is left as Qt or the user has it.
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("usersScaling");
        QTest::addColumn<QByteArray>("platform");
        QTest::addColumn<QByteArray>("qtScaling");
        // The platform for the session.
        row("X11 session: left to Qt", "-", "-", "x11", ":0", "-", "-", "off");
        row("no session at all: left to Qt", "-", "-", "-", "-", "-", "-", "off");
        row("Wayland with XWayland: X11", "-", "wayland-0", "wayland", ":0", "-", "xcb", "off");
        row("WAYLAND_DISPLAY alone marks the session", "-", "wayland-0", "-", ":1", "-", "xcb",
            "off");
        row("XDG_SESSION_TYPE alone marks the session", "-", "-", "wayland", ":1", "-", "xcb",
            "off");
        row("Wayland without XWayland: native Wayland, scaled by Qt", "-", "wayland-0", "wayland",
            "-", "-", "wayland", "left");
        row("an empty DISPLAY is no XWayland", "-", "wayland-0", "-", "", "-", "wayland", "left");
        // The user's platform.
        row("the user's Wayland is kept, scaled by Qt", "wayland", "wayland-0", "wayland", ":0",
            "-", "wayland", "left");
        row("the user's Wayland by another name", "wayland-egl", "wayland-0", "-", ":0", "-",
            "wayland-egl", "left");
        row("the user's X11 on a Wayland session", "xcb", "wayland-0", "wayland", ":0", "-", "xcb",
            "off");
        row("the user's offscreen is kept", "offscreen", "wayland-0", "-", ":0", "-", "offscreen",
            "off");
        row("an empty choice is no choice", "", "wayland-0", "wayland", ":0", "-", "xcb", "off");
        // The user's scaling.
        row("the user's Qt scaling on X11", "-", "-", "x11", ":0", "QT_ENABLE_HIGHDPI_SCALING=1",
            "-", "left");
        row("the user's Qt scaling off on X11", "-", "-", "x11", ":0",
            "QT_ENABLE_HIGHDPI_SCALING=0", "-", "left");
        row("the user's Qt scaling on a Wayland session", "-", "wayland-0", "wayland", ":0",
            "QT_ENABLE_HIGHDPI_SCALING=1", "xcb", "left");
        row("the user's scale factor", "-", "-", "x11", ":0", "QT_SCALE_FACTOR=2", "-", "left");
        row("the user's factors of the screens", "-", "wayland-0", "-", ":0",
            "QT_SCREEN_SCALE_FACTORS=1.5", "xcb", "left");
        row("an empty scaling is no choice", "-", "-", "x11", ":0",
            "QT_ENABLE_HIGHDPI_SCALING=", "-", "off");
    }
    void choosesForTheSession()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, usersScaling);
        QFETCH(QByteArray, platform);
        QFETCH(QByteArray, qtScaling);
        forms::SessionVariables session{valueOf(chosen), valueOf(waylandDisplay),
                                        valueOf(sessionType), valueOf(display)};
        const QByteArray scalingValue = usersScaling.mid(usersScaling.indexOf('=') + 1);
        const QByteArray scalingName = usersScaling.left(usersScaling.indexOf('='));
        if (scalingName == "QT_ENABLE_HIGHDPI_SCALING")
            session.highDpiScaling = scalingValue.constData();
        else if (scalingName == "QT_SCALE_FACTOR")
            session.scaleFactor = scalingValue.constData();
        else if (scalingName == "QT_SCREEN_SCALE_FACTORS")
            session.screenScaleFactors = scalingValue.constData();
        else
            QCOMPARE(usersScaling, QByteArray("-"));

        const forms::PlatformChoice choice = forms::platformChoice(session);
        // Left to Qt, the user's choice stands.
        const char *now = choice.platform ? choice.platform : session.platform;
        QCOMPARE(QByteArray(now ? now : "-"), platform);
        QCOMPARE(QByteArray(choice.qtScalingOff ? "off" : "left"), qtScaling);
    }

private:
    static void row(const char *name, const char *chosen, const char *waylandDisplay,
                    const char *sessionType, const char *display, const char *usersScaling,
                    const char *platform, const char *qtScaling)
    {
        QTest::newRow(name) << QByteArray(chosen) << QByteArray(waylandDisplay)
                            << QByteArray(sessionType) << QByteArray(display)
                            << QByteArray(usersScaling) << QByteArray(platform)
                            << QByteArray(qtScaling);
    }
    static const char *valueOf(const QByteArray &value)
    {
        return value == "-" ? nullptr : value.constData();
    }
};

QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
