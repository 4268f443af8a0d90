#include "forms/qt/platform_choice.h"

#include <QtTest>

#include <cstdlib>

// The platform chosen before the application object is made, for the sessions a user has.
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
        set("QT_QPA_PLATFORM", chosen);
        set("WAYLAND_DISPLAY", waylandDisplay);
        set("XDG_SESSION_TYPE", sessionType);
        set("DISPLAY", display);
        forms::choosePlatform();
        const char *now = std::getenv("QT_QPA_PLATFORM");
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
    static void set(const char *name, const QByteArray &value)
    {
        if (value == "-")
            unsetenv(name);
        else
            setenv(name, value.constData(), 1);
    }
};

QTEST_APPLESS_MAIN(PlatformChoiceTest)
#include "platform_choice_test.moc"
