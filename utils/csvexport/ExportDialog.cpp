#include "utils/csvexport/ExportDialog.h"

#include "ui_ExportDialogUi.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/platform/Prompt.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QLocale>
#include <QSaveFile>

#include <cmath>

namespace Utils {

namespace {

constexpr int kPreviewRows = 10;

// The start of a gap on the charts' series: a row whose first series holds it is left out.
constexpr double kGapStart = -1000.0;

// Sample values that mark no measurement (-10000 of the multi-curve charts, -15000) and both
// ends of a gap (-1000, -1500) on the charts' series; they are not data.
bool isMarker(double value)
{
    return value == kGapStart || value == -1500.0 || value == -10000.0 || value == -15000.0;
}

// A heading as one field: quoted (inner quotes doubled) when it holds the delimiter, a quote or
// a line break, so that readers find as many columns as there are series.
QString csvField(const QString& text, const QString& delimiter)
{
    const bool quote = (!delimiter.isEmpty() && text.contains(delimiter)) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

ExportDialog::ExportDialog(const QList<const ValueOverTime*>* data, const QList<QString>* header, QWidget* parent,
                           Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_poUi(std::make_unique<Ui::ExportDialogUi>())
{
    m_poUi->setupUi(this);
    m_poHeader = header;
    m_poData = data;
    m_nPrecision = 0;
    m_oDelimiter = QStringLiteral(",");

    vRefreshOutputData();
    m_poUi->GroupBox->setEnabled(false);

    connect(m_poUi->CB_Tab, &QCheckBox::stateChanged, this, &ExportDialog::vDelimiterUpdated);
    connect(m_poUi->CB_Comma, &QCheckBox::stateChanged, this, &ExportDialog::vDelimiterUpdated);
    connect(m_poUi->CB_Semicolon, &QCheckBox::stateChanged, this, &ExportDialog::vDelimiterUpdated);
    connect(m_poUi->CB_Space, &QCheckBox::stateChanged, this, &ExportDialog::vDelimiterUpdated);
    connect(m_poUi->CB_Other, &QCheckBox::stateChanged, this, &ExportDialog::vDelimiterUpdated);
    connect(m_poUi->PB_Select, &QPushButton::clicked, this, &ExportDialog::vSelectFileDialog);
    connect(this, &QDialog::finished, this, &ExportDialog::vFinished);
    connect(m_poUi->LN_Other, &QLineEdit::textChanged, this, &ExportDialog::vDelimiterUpdated);
}

ExportDialog::~ExportDialog() = default;

void ExportDialog::setPrecision(int decimals)
{
    m_nPrecision = decimals;
    // The preview shows the numbers as the file will have them.
    vRefreshOutputData();
}

void ExportDialog::vDelimiterUpdated()
{
    QString delimiter;
    if (m_poUi->CB_Tab->isChecked())
        delimiter += QLatin1Char('\t');
    if (m_poUi->CB_Comma->isChecked())
        delimiter += QLatin1Char(',');
    if (m_poUi->CB_Semicolon->isChecked())
        delimiter += QLatin1Char(';');
    if (m_poUi->CB_Space->isChecked())
        delimiter += QLatin1Char(' ');
    if (m_poUi->CB_Other->isChecked())
        delimiter += m_poUi->LN_Other->text();
    m_oDelimiter = delimiter;
    vRefreshOutputData();
}

void ExportDialog::vSelectFileDialog()
{
    const QString suggested = QDate::currentDate().toString(QStringLiteral("'export-'dd-MM-yyyy'.csv'"));
    const QString name = Prompt::getSaveFileName(this, tr("Save As..."), suggested, QStringLiteral("*.csv"));
    m_oFile.setFileName(name);
    m_poUi->LE_Location->setText(name);
    m_poUi->GroupBox->setEnabled(!name.isEmpty());
}

void ExportDialog::vFinished(int state)
{
    if (state != QDialog::Accepted || m_oFile.fileName().isEmpty())
        return;
    bSaveToFile(oExportData(0, -1));
}

void ExportDialog::vRefreshOutputData()
{
    m_poUi->TB_OutputPreview->clear();
    if (!m_poData) {
        // Nothing to export: the dialog closes as soon as it runs.
        QMetaObject::invokeMethod(this, &QDialog::accept, Qt::QueuedConnection);
        return;
    }
    const int rows = m_poData->isEmpty() || !m_poData->first() ? 0 : m_poData->first()->size();
    m_poUi->TB_OutputPreview->setPlainText(QString::fromUtf8(oExportData(0, qMin(rows, kPreviewRows))));
}

QByteArray ExportDialog::oExportData(int first, int end) const
{
    QString text;
    if (m_poHeader) {
        QStringList fields;
        for (const QString& heading : *m_poHeader)
            fields << csvField(heading, m_oDelimiter);
        text = fields.join(m_oDelimiter);
    }
    text += QLatin1Char('\n');
    if (!m_poData || m_poData->isEmpty() || !m_poData->first())
        return text.toUtf8();

    const ValueOverTime* reference = m_poData->first();
    if (end < 0 || end > reference->size())
        end = reference->size();
    for (int row = qMax(first, 0); row < end; ++row) {
        // Only the start of a gap drops a row; the other markers are empty cells.
        if (reference->pyData()[row] == kGapStart)
            continue;
        const auto time = static_cast<qint64>(reference->pxData()[row]);
        // Files are written in the C locale whatever the user's (no native digits).
        text += QLocale::c().toString(QDateTime::fromMSecsSinceEpoch(time), QStringLiteral("dd-MM-yyyy hh:mm:ss.zzz"));
        for (const ValueOverTime* series : *m_poData) {
            text += m_oDelimiter;
            if (!series || series->size() <= row)
                continue;
            const double value = series->pyData()[row];
            // No-value markers, NaN and infinities are empty cells.
            if (!isMarker(value) && std::isfinite(value))
                text += QString::number(value, 'f', m_nPrecision);
        }
        text += QLatin1Char('\n');
    }
    return text.toUtf8();
}

bool ExportDialog::bSaveToFile(const QByteArray& text)
{
    const QString name = m_oFile.fileName();
    if (name.isEmpty())
        return false;
    QSaveFile file(name);
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return true;
    Prompt::warning(this, tr("Save As..."),
                    tr("The data could not be exported to %1:\n%2")
                        .arg(QDir::toNativeSeparators(name), file.errorString()));
    return false;
}

} // namespace Utils
