// The validator of whole numbers in decimal digits, and the line editor of the parameter tree
// with its parameters: the numeric editor's top and masking, and the hex-data editor.
#include "plugins/framework/widgets/ComboBoxItemDelegate.h"
#include "plugins/framework/widgets/DigitsValidator.h"
#include "propertybrowser/QtProperty.h"
#include "propertybrowser/QtStringPropertyManager.h"

#include <QLineEdit>
#include <QtTest>
#include <memory>

using CorvelSensorPlugin::Core::ComboBoxItemDelegate;
using CorvelSensorPlugin::Core::DigitsValidator;

class TestDigitsValidator : public QObject
{
    Q_OBJECT
private slots:
    // Digits only, however many: a number above the top is typed in full (never cut) and does
    // not fit; anything but ASCII digits cannot be typed.
    void validate_data()
    {
        QTest::addColumn<qulonglong>("top");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("fits");
        const qulonglong top32 = 4294967295ULL;
        const int acceptable = int(QValidator::Acceptable);
        const int invalid = int(QValidator::Invalid);
        QTest::newRow("zero") << top32 << "0" << acceptable << true;
        QTest::newRow("top") << top32 << "4294967295" << acceptable << true;
        QTest::newRow("top + 1") << top32 << "4294967296" << acceptable << false;
        QTest::newRow("beyond 64 bits") << top32 << "99999999999999999999999" << acceptable << false;
        QTest::newRow("leading zeros") << top32 << "0004294967295" << acceptable << true;
        QTest::newRow("group separator") << top32 << "1.000" << invalid << false;
        QTest::newRow("comma") << top32 << "1,5" << invalid << false;
        QTest::newRow("minus") << top32 << "-1" << invalid << false;
        QTest::newRow("plus") << top32 << "+1" << invalid << false;
        QTest::newRow("blank") << top32 << "1 2" << invalid << false;
        QTest::newRow("arabic-indic digit") << top32 << QString(QChar(0x0661)) << invalid << false;
        QTest::newRow("empty") << top32 << "" << int(QValidator::Intermediate) << false;
        QTest::newRow("small top") << 5ULL << "6" << acceptable << false;
        QTest::newRow("small top ok") << 5ULL << "5" << acceptable << true;
        QTest::newRow("64-bit top") << 18446744073709551615ULL << "18446744073709551615" << acceptable << true;
        QTest::newRow("64-bit top + 1") << 18446744073709551615ULL << "18446744073709551616" << acceptable << false;
    }
    void validate()
    {
        QFETCH(qulonglong, top);
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(bool, fits);
        for (const char* locale : {"C", "de_DE"}) {
            QLocale::setDefault(QLocale(QLatin1String(locale)));
            DigitsValidator validator(top);
            int position = 0;
            QString input = text;
            QCOMPARE(int(validator.validate(input, position)), state);
            QCOMPARE(validator.bFits(text), fits);
        }
        QLocale::setDefault(QLocale::c());
    }

    // The numeric editor with a top of its own and masking: it starts with the property's text,
    // takes digits, all of them (what lies above the top does not fit), and hides them; without
    // them it starts empty, shows the digits and any number fits.
    void numericEditorParameters()
    {
        QtStringPropertyManager manager;
        QtProperty* secret = manager.addProperty("Secret");
        secret->setPropertyId("Password");
        manager.setValue(secret, "17");
        ComboBoxItemDelegate editor;
        editor.setNumericTop(4294967295ULL);
        editor.setMasked(true);
        editor.addPropertyManager(&manager);
        QWidget parent;
        std::unique_ptr<QWidget> made(static_cast<QtAbstractEditorFactoryBase&>(editor).createEditor(secret, &parent));
        auto* line = qobject_cast<QLineEdit*>(made.get());
        QVERIFY(line);
        QCOMPARE(line->echoMode(), QLineEdit::Password);
        QCOMPARE(line->text(), QStringLiteral("17"));
        QVERIFY(qobject_cast<const DigitsValidator*>(line->validator()));
        QTest::keyClicks(line, "5x.9");
        QCOMPARE(line->text(), QStringLiteral("1759"));
        QCOMPARE(editor.lastPropertyId(), QStringLiteral("Password"));
        line->clear();
        QTest::keyClicks(line, "5000000000");
        QCOMPARE(line->text(), QStringLiteral("5000000000"));
        QVERIFY(!editor.bFitsNumber(line->text()));
        QVERIFY(editor.bFitsNumber(QStringLiteral("4294967295")));

        ComboBoxItemDelegate plain;
        plain.addPropertyManager(&manager);
        std::unique_ptr<QWidget> other(static_cast<QtAbstractEditorFactoryBase&>(plain).createEditor(secret, &parent));
        auto* otherLine = qobject_cast<QLineEdit*>(other.get());
        QCOMPARE(otherLine->echoMode(), QLineEdit::Normal);
        QCOMPARE(otherLine->text(), QString());
        QTest::keyClicks(otherLine, "99999x");
        QCOMPARE(otherLine->text(), QStringLiteral("99999"));
        QVERIFY(plain.bFitsNumber(otherLine->text()));
    }

    // The hex-data editor: hex digits by the id's length; ids without one keep the default.
    void hexEditorLengths()
    {
        QtStringPropertyManager manager;
        QtProperty* listed = manager.addProperty("Listed");
        listed->setPropertyId("Data");
        QtProperty* other = manager.addProperty("Other");
        other->setPropertyId("Else");
        manager.setValue(other, "0x12 34 56 78 9A");
        ComboBoxItemDelegate editor(nullptr, ComboBoxItemDelegate::Mode::HexData);
        editor.setHexLengths({{QStringLiteral("Data"), 4}});
        editor.addPropertyManager(&manager);
        QWidget parent;
        std::unique_ptr<QWidget> first(static_cast<QtAbstractEditorFactoryBase&>(editor).createEditor(listed, &parent));
        auto* line = qobject_cast<QLineEdit*>(first.get());
        QCOMPARE(line->maxLength(), 4);
        QVERIFY(line->hasFrame());
        QTest::keyClicks(line, "aZ 9F0e1");
        QCOMPARE(line->text(), QStringLiteral("a9F0"));
        QCOMPARE(editor.lastPropertyId(), QStringLiteral("Data"));
        std::unique_ptr<QWidget> second(static_cast<QtAbstractEditorFactoryBase&>(editor).createEditor(other, &parent));
        auto* otherLine = qobject_cast<QLineEdit*>(second.get());
        QCOMPARE(otherLine->maxLength(), 32767);
        QCOMPARE(otherLine->text(), QStringLiteral("123456789A"));
        QCOMPARE(editor.lastPropertyId(), QStringLiteral("Else"));
    }
};

QTEST_MAIN(TestDigitsValidator)
#include "tst_digits_validator.moc"
