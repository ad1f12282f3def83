#include "app/AboutDialog.h"

#include <boost/version.hpp>
#include <qwt_global.h>
#include <tinyxml2.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

namespace AppCore {

AboutDialog::AboutDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    m_oUi.setupUi(this);
    setWindowFlags(Qt::SplashScreen);
    vSetTexts();
}

AboutDialogUi* AboutDialog::poUi()
{
    return &m_oUi;
}

QString AboutDialog::oLibrariesText()
{
    const QString boostVersion = QStringLiteral(BOOST_LIB_VERSION).replace(QLatin1Char('_'), QLatin1Char('.'));
    const QString tinyXmlVersion = QStringLiteral("%1.%2.%3")
                                       .arg(TIXML2_MAJOR_VERSION)
                                       .arg(TIXML2_MINOR_VERSION)
                                       .arg(TIXML2_PATCH_VERSION);
    QString text = QStringLiteral("<p>") + tr("Kalvio finds, connects and configures industrial sensors and shows "
                                              "their values live.")
                   + QStringLiteral("</p><p>") + tr("It is built with these libraries:") + QStringLiteral("</p><ul>");
    const QList<QStringList> libraries = {
        {QStringLiteral("Qt"), QString::fromLatin1(qVersion()), tr("GNU LGPL version 3")},
        {QStringLiteral("Qwt"), QStringLiteral(QWT_VERSION_STR), tr("Qwt License 1.0 (GNU LGPL 2.1 with exceptions)")},
        {QStringLiteral("TinyXML-2"), tinyXmlVersion, tr("zlib License")},
        {QStringLiteral("Boost"), boostVersion, tr("Boost Software License 1.0")},
        {tr("Breeze icons"), QString(), tr("GNU LGPL version 3")}};
    for (const QStringList& library : libraries) {
        text += QStringLiteral("<li><b>%1</b> %2 &ndash; %3</li>")
                    .arg(library.at(0).toHtmlEscaped(), library.at(1).toHtmlEscaped(), library.at(2).toHtmlEscaped());
    }
    return text + QStringLiteral("</ul>");
}

QString AboutDialog::oVersionText()
{
    return tr("Version: %1").arg(QStringLiteral(" 2" "." "29" "." "0" "."));
}

void AboutDialog::vSetTexts()
{
    setWindowTitle(QCoreApplication::translate("MainWindow", "About"));
    m_oUi.infoLbl->setText(oVersionText());
    m_oUi.lblLibraries->setText(oLibrariesText());
}

void AboutDialog::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        close();
}

void AboutDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_oUi.retranslateUi(this);
        vSetTexts();
    } else {
        QDialog::changeEvent(event);
    }
}

} // namespace AppCore
