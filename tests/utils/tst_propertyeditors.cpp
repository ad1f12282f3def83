#include "propertybrowser/QtTreePropertyBrowser.h"
#include "utils/ButtonFactory.h"
#include "utils/ButtonManager.h"
#include "utils/FileEditFactory.h"
#include "utils/FilePathManager.h"
#include "utils/platform/Prompt.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>


class TestPropertyEditors : public QObject
{
    Q_OBJECT
private slots:

    void buttonManagerHoldsOnlyItsProperties();
    void buttonAndFileRowsEditInBrowser();
    void buttonEditorsOfOneProperty();
    void filePathManagerHoldsPathAndFilter();
    void filePathEditorTypingAndChoosing();
};

// ---------------------------------------------------------------------------------------------
// Push-button and file-path property editors

namespace {
// Every signal of a manager in the order it came.
QStringList* recordSignals(QtAbstractPropertyManager* manager, QStringList* log)
{
    QObject::connect(manager, &QtAbstractPropertyManager::propertyChanged, manager,
                     [log](QtProperty* p) { *log << QStringLiteral("changed ") + p->propertyName(); });
    if (auto* buttons = qobject_cast<Utils::ButtonManager*>(manager)) {
        QObject::connect(buttons, &Utils::ButtonManager::valueChanged, manager, [log](QtProperty* p, const QString& v) {
            *log << QStringLiteral("value %1=%2").arg(p->propertyName(), v);
        });
        QObject::connect(buttons, &Utils::ButtonManager::buttonClicked, manager,
                         [log](QtProperty* p) { *log << QStringLiteral("clicked ") + p->propertyName(); });
    }
    if (auto* files = qobject_cast<Utils::FilePathManager*>(manager)) {
        QObject::connect(files, &Utils::FilePathManager::valueChanged, manager, [log](QtProperty* p, const QString& v) {
            *log << QStringLiteral("value %1=%2").arg(p->propertyName(), v);
        });
        QObject::connect(files, &Utils::FilePathManager::filterChanged, manager, [log](QtProperty* p, const QString& f) {
            *log << QStringLiteral("filter %1=%2").arg(p->propertyName(), f);
        });
    }
    return log;
}

// Answers file dialogs through the prompt service while it lives.
struct FileDialogAnswer
{
    explicit FileDialogAnswer(const QString& file)
    {
        Utils::Prompt::setHandler([this, file](const Utils::Prompt::Request& request) {
            requests << request;
            Utils::Prompt::Answer answer;
            if (!file.isEmpty()) {
                answer.files << file;
                answer.accepted = true;
            }
            return answer;
        });
    }
    ~FileDialogAnswer() { Utils::Prompt::setHandler(nullptr); }
    QList<Utils::Prompt::Request> requests;
};
} // namespace

void TestPropertyEditors::buttonManagerHoldsOnlyItsProperties()
{
    Utils::ButtonManager manager;
    Utils::ButtonManager other;
    QStringList log;
    recordSignals(&manager, &log);
    recordSignals(&other, &log);
    QtProperty* teach = manager.addProperty(QStringLiteral("teach"));
    QtProperty* foreign = other.addProperty(QStringLiteral("foreign"));

    QCOMPARE(manager.value(teach), QString());
    QCOMPARE(teach->valueText(), QString());
    manager.setValue(teach, QStringLiteral("Start"));
    manager.setValue(teach, QStringLiteral("Start"));
    QCOMPARE(teach->valueText(), QStringLiteral("Start"));
    manager.setValue(foreign, QStringLiteral("x"));
    manager.emitClicked(foreign);
    QCOMPARE(other.value(foreign), QString());
    manager.emitClicked(teach);
    QCOMPARE(log, (QStringList{"changed teach", "value teach=Start", "changed teach", "clicked teach"}));

    delete teach;
    log.clear();
    QCOMPARE(manager.value(teach), QString());
    manager.setValue(teach, QStringLiteral("gone"));
    manager.emitClicked(teach);
    QVERIFY(log.isEmpty());
}

void TestPropertyEditors::buttonAndFileRowsEditInBrowser()
{
    QtTreePropertyBrowser browser;
    Utils::ButtonManager buttons;
    Utils::ButtonFactory buttonFactory;
    Utils::FilePathManager files;
    Utils::FileEditFactory fileFactory;
    browser.setFactoryForManager(&buttons, &buttonFactory);
    browser.setFactoryForManager(&files, &fileFactory);
    QtProperty* teach = buttons.addProperty(QStringLiteral("teach"));
    buttons.setValue(teach, QStringLiteral("Start"));
    QtProperty* path = files.addProperty(QStringLiteral("path"));
    files.setValue(path, QStringLiteral("/tmp/a.wts"));
    QtBrowserItem* teachItem = browser.addProperty(teach);
    QtBrowserItem* pathItem = browser.addProperty(path);
    browser.resize(400, 200);
    browser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&browser));

    QStringList log;
    recordSignals(&buttons, &log);
    browser.editItem(teachItem);
    QPushButton* button = nullptr;
    QTRY_VERIFY((button = browser.findChild<QPushButton*>()) != nullptr && button->isVisible());
    QCOMPARE(button->text(), QStringLiteral("Start"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(log, (QStringList{"changed teach", "clicked teach"}));

    log.clear();
    recordSignals(&files, &log);
    browser.editItem(pathItem);
    QLineEdit* field = nullptr;
    QTRY_VERIFY((field = browser.findChild<QLineEdit*>()) != nullptr && field->isVisible());
    QCOMPARE(field->text(), QStringLiteral("/tmp/a.wts"));
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("/b"));
    QCOMPARE(files.value(path), QStringLiteral("/b"));
    QCOMPARE(log, (QStringList{"changed path", "value path=/", "changed path", "value path=/b"}));
}

void TestPropertyEditors::buttonEditorsOfOneProperty()
{
    Utils::ButtonManager manager;
    auto* factory = new Utils::ButtonFactory;
    factory->addPropertyManager(&manager);
    QtProperty* reset = manager.addProperty(QStringLiteral("reset"));
    QStringList log;
    recordSignals(&manager, &log);

    QWidget host;
    QPointer<QWidget> first = factory->createEditor(reset, &host);
    QPointer<QWidget> second = factory->createEditor(reset, &host);
    QVERIFY(first && second);
    QCOMPARE(first->findChild<QPushButton*>()->text(), QString());

    // Open buttons follow their row's text (a step of a teach, another language).
    manager.setValue(reset, QStringLiteral("Reset"));
    QCOMPARE(first->findChild<QPushButton*>()->text(), QStringLiteral("Reset"));
    QCOMPARE(second->findChild<QPushButton*>()->text(), QStringLiteral("Reset"));

    // One editor goes: the other keeps reporting its clicks and following the text.
    delete first;
    manager.setValue(reset, QStringLiteral("Zurücksetzen"));
    QCOMPARE(second->findChild<QPushButton*>()->text(), QStringLiteral("Zurücksetzen"));
    log.clear();
    QTest::mouseClick(second->findChild<QPushButton*>(), Qt::LeftButton);
    QCOMPARE(log, (QStringList{"changed reset", "clicked reset"}));

    // Editors still open when the factory goes are deleted with it.
    delete factory;
    QVERIFY(second.isNull());
}

void TestPropertyEditors::filePathManagerHoldsPathAndFilter()
{
    Utils::FilePathManager manager;
    QStringList log;
    recordSignals(&manager, &log);
    QtProperty* path = manager.addProperty(QStringLiteral("path"));
    QCOMPARE(manager.value(path), QString());
    QCOMPARE(manager.filter(path), QString());

    manager.setFilter(path, QStringLiteral("Settings (*.wts)"));
    manager.setFilter(path, QStringLiteral("Settings (*.wts)"));
    manager.setValue(path, QStringLiteral("/x.wts"));
    manager.setValue(path, QStringLiteral("/x.wts"));
    QCOMPARE(path->valueText(), QStringLiteral("/x.wts"));
    QCOMPARE(log, (QStringList{"changed path", "filter path=Settings (*.wts)", "changed path", "value path=/x.wts"}));

    Utils::FilePathManager other;
    QtProperty* foreign = other.addProperty(QStringLiteral("foreign"));
    log.clear();
    manager.setValue(foreign, QStringLiteral("/y"));
    manager.setFilter(foreign, QStringLiteral("*"));
    QVERIFY(log.isEmpty());
    QCOMPARE(other.value(foreign), QString());
}

void TestPropertyEditors::filePathEditorTypingAndChoosing()
{
    Utils::FilePathManager manager;
    Utils::FileEditFactory factory;
    factory.addPropertyManager(&manager);
    QtProperty* path = manager.addProperty(QStringLiteral("path"));
    manager.setValue(path, QStringLiteral("/old"));
    manager.setFilter(path, QStringLiteral("Logs (*.log)"));
    QStringList log;
    recordSignals(&manager, &log);

    QWidget host;
    QWidget* editor = factory.createEditor(path, &host);
    auto* field = editor->findChild<QLineEdit*>();
    auto* choose = editor->findChild<QPushButton*>();
    QCOMPARE(field->text(), QStringLiteral("/old"));
    QCOMPARE(choose->text(), QStringLiteral("..."));

    // Setting the path from the program reports nothing.
    QMetaObject::invokeMethod(editor, "setFilePath", Q_ARG(QString, QStringLiteral("/shown")));
    QCOMPARE(field->text(), QStringLiteral("/shown"));
    QVERIFY(log.isEmpty());

    {
        FileDialogAnswer cancel{QString()};
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(cancel.requests.size(), 1);
        QVERIFY(cancel.requests.at(0).kind == Utils::Prompt::Kind::OpenFile);
        QCOMPARE(cancel.requests.at(0).filter, QStringLiteral("Logs (*.log)"));
        QCOMPARE(field->text(), QStringLiteral("/shown"));
        QCOMPARE(manager.value(path), QStringLiteral("/old"));
        QVERIFY(log.isEmpty());
    }
    {
        FileDialogAnswer chosen{QStringLiteral("/data/run 1.log")};
        QTest::mouseClick(choose, Qt::LeftButton);
        QCOMPARE(field->text(), QStringLiteral("/data/run 1.log"));
        QCOMPARE(manager.value(path), QStringLiteral("/data/run 1.log"));
        QCOMPARE(log, (QStringList{"changed path", "value path=/data/run 1.log"}));
    }
}

QTEST_MAIN(TestPropertyEditors)
#include "tst_propertyeditors.moc"
