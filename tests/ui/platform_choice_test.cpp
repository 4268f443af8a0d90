#include "forms/qt/platform_choice.h"

#include <QtTest>

// The platform chosen before the application object is made, for the sessions a user has. The
// rule takes the variables' values: the process's environment is never touched.
class PlatformChoiceTest : public QObject {
    Q_OBJECT

private slots:
    void choosesForTheSession_data()
    {
        // "-" leaves a variable unset; "" sets it empty, as a shell's `NAME= dentaku` does.
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QByteArray>("waylandDisplay");
        QTest::addColumn<QByteArray>("sessionType");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("platform");
        row("X11 session: left to Qt", "-", "-", "x11", ":0", "-");
        row("no session at all: left to Qt", "-", "-", "-", "-", "-");
        row("Wayland with XWayland: X11", "-", "wayland-0", "wayland", ":0", "xcb");
        row("WAYLAND_DISPLAY alone marks the session", "-", "wayland-0", "-", ":1", "xcb");
        row("XDG_SESSION_TYPE alone marks the session", "-", "-", "wayland", ":1", "xcb");
        row("Wayland without XWayland: native Wayland", "-", "wayland-0", "wayland", "-",
            "wayland");
        row("an empty DISPLAY is no XWayland", "-", "wayland-0", "-", "", "wayland");
        row("the user's choice is kept", "wayland", "wayland-0", "wayland", ":0", "wayland");
        row("the user's offscreen is kept", "offscreen", "wayland-0", "-", ":0", "offscreen");
        row("an empty choice is no choice", "", "wayland-0", "wayland", ":0", "xcb");
    }
    void choosesForTheSession()
    {
        QFETCH(QByteArray, chosen);
        QFETCH(QByteArray, waylandDisplay);
        QFETCH(QByteArray, sessionType);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, platform);
        const forms::SessionVariables session{valueOf(chosen), valueOf(waylandDisplay),
                                              valueOf(sessionType), valueOf(display)};
        const char *choice = forms::platformChoice(session);
        // Left to Qt, the user's choice stands.
        const char *now = choice ? choice : session.platform;
        QCOMPARE(QByteArray(now ? now : "-"), platform);
    }

private:
    static void row(const char *name, const char *chosen, const char *waylandDisplay,
                    const char *sessionType, const char *display, const char *platform)
    {
        QTest::newRow(name) << QByteArray(chosen) << QByteArray(waylandDisplay)
                            << QByteArray(sessionType) << QByteArray(display)
                            << QByteArray(platform);
    }
    static const char *valueOf(const QByteArray &value)
    {
        return value == "-" ? nullptr : value.constData();
    }
};

QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
