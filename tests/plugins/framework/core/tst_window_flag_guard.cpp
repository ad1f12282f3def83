// A window's flag raised for a scope: lowered on every way out (a return, an exception), and a
// window deleted inside the scope is not written to.
#include "plugins/framework/core/WindowFlagGuard.h"

#include <QObject>
#include <QtTest>
#include <stdexcept>

using namespace CorvelSensorPlugin::Core;

namespace {

// A window stand-in whose flag outlives it, so the test can see whether it was written after the
// window was gone.
struct Owner : QObject
{
    explicit Owner(bool* flag)
        : m_pbFlag(flag)
    {
    }
    bool* m_pbFlag;
};

} // namespace

class TestWindowFlagGuard : public QObject
{
    Q_OBJECT
private slots:
    void raisedWhileInScope_data();
    void raisedWhileInScope();
    void windowDeletedInScope();
};

void TestWindowFlagGuard::raisedWhileInScope_data()
{
    QTest::addColumn<bool>("throws");
    QTest::newRow("return") << false;
    QTest::newRow("exception") << true;
}

void TestWindowFlagGuard::raisedWhileInScope()
{
    QFETCH(bool, throws);
    bool flag = false;
    Owner owner(&flag);
    bool seenInside = false;
    const auto run = [&]() {
        const WindowFlagGuard guard(&owner, &flag);
        seenInside = flag;
        if (throws)
            throw std::runtime_error("away");
    };
    try {
        run();
    } catch (const std::runtime_error&) {
    }
    QVERIFY(seenInside);
    QVERIFY(!flag);
}

void TestWindowFlagGuard::windowDeletedInScope()
{
    bool flag = false;
    auto* owner = new Owner(&flag);
    {
        const WindowFlagGuard guard(owner, &flag);
        QVERIFY(flag);
        delete owner;
    }
    // The flag stands as it was when the window went.
    QVERIFY(flag);
}

QTEST_GUILESS_MAIN(TestWindowFlagGuard)
#include "tst_window_flag_guard.moc"
