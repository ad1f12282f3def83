#include "plugins/amselsensors/ExportDialog.h"

#include "plugins/framework-alt/csvexport/SeriesExportText.h"
#include "utils/charts/ValueOverTime.h"
#include "utils/platform/Prompt.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QVBoxLayout>

using CorvelSensorPlugin::Core::SeriesExportText;

namespace {

QCheckBox* box(QWidget* parent, const char* name)
{
    auto* made = new QCheckBox(parent);
    made->setObjectName(QLatin1String(name));
    return made;
}

} // namespace

ExportDialog::ExportDialog(const Utils::ValueOverTime* data, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_poData(data)
{
    setObjectName(QStringLiteral("ExportDialogUi"));
    resize(626, 313);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_5"));
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    grid->addLayout(column, 0, 0);

    auto* locationRow = new QHBoxLayout;
    locationRow->setObjectName(QStringLiteral("horizontalLayout"));
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    m_poLocation = new QLineEdit(this);
    m_poLocation->setObjectName(QStringLiteral("LE_Location"));
    m_poLocation->setEnabled(false);
    m_poSelect = new QPushButton(this);
    m_poSelect->setObjectName(QStringLiteral("PB_Select"));
    locationRow->addWidget(label);
    locationRow->addWidget(m_poLocation);
    locationRow->addWidget(m_poSelect);
    column->addLayout(locationRow);

    m_poOptions = new QGroupBox(this);
    m_poOptions->setObjectName(QStringLiteral("GroupBox"));
    auto* optionsGrid = new QGridLayout(m_poOptions);
    optionsGrid->setObjectName(QStringLiteral("gridLayout_4"));
    auto* optionsRow = new QHBoxLayout;
    optionsRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    optionsGrid->addLayout(optionsRow, 0, 0);
    auto* separatorColumn = new QVBoxLayout;
    separatorColumn->setObjectName(QStringLiteral("verticalLayout_3"));
    m_poSeparators = new QGroupBox(m_poOptions);
    m_poSeparators->setObjectName(QStringLiteral("groupBox"));
    auto* separatorGrid = new QGridLayout(m_poSeparators);
    separatorGrid->setObjectName(QStringLiteral("gridLayout_3"));
    auto* boxes = new QGridLayout;
    boxes->setObjectName(QStringLiteral("gridLayout_2"));
    m_poComma = box(m_poSeparators, "CB_Comma");
    m_poComma->setChecked(true);
    m_poTab = box(m_poSeparators, "CB_Tab");
    m_poSemicolon = box(m_poSeparators, "CB_Semicolon");
    m_poSpace = box(m_poSeparators, "CB_Space");
    boxes->addWidget(m_poComma, 1, 0);
    boxes->addWidget(m_poTab, 1, 1);
    boxes->addWidget(m_poSemicolon, 2, 0);
    boxes->addWidget(m_poSpace, 2, 1);
    separatorGrid->addLayout(boxes, 0, 0);
    auto* otherColumn = new QVBoxLayout;
    otherColumn->setObjectName(QStringLiteral("verticalLayout"));
    auto* otherRow = new QHBoxLayout;
    otherRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_poOther = box(m_poSeparators, "CB_Other");
    m_poOtherText = new QLineEdit(m_poSeparators);
    m_poOtherText->setObjectName(QStringLiteral("LN_Other"));
    m_poOtherText->setMaxLength(1);
    otherRow->addWidget(m_poOther);
    otherRow->addWidget(m_poOtherText);
    otherColumn->addLayout(otherRow);
    separatorGrid->addLayout(otherColumn, 1, 0);
    separatorColumn->addWidget(m_poSeparators);
    separatorColumn->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    optionsRow->addLayout(separatorColumn);
    m_poPreviewBox = new QGroupBox(m_poOptions);
    m_poPreviewBox->setObjectName(QStringLiteral("groupBox_2"));
    m_poPreviewBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* previewGrid = new QGridLayout(m_poPreviewBox);
    previewGrid->setObjectName(QStringLiteral("gridLayout"));
    m_poPreview = new QTextBrowser(m_poPreviewBox);
    m_poPreview->setObjectName(QStringLiteral("TB_OutputPreview"));
    previewGrid->addWidget(m_poPreview, 0, 0);
    optionsRow->addWidget(m_poPreviewBox, 1);
    column->addWidget(m_poOptions);

    m_poButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_poButtons->setObjectName(QStringLiteral("buttonBox"));
    column->addWidget(m_poButtons);
    connect(m_poButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_poButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    vRetranslate();

    vRefreshOutputData();
    m_poOptions->setEnabled(false);
    for (QCheckBox* checkBox : {m_poTab, m_poComma, m_poSemicolon, m_poSpace, m_poOther})
        connect(checkBox, &QCheckBox::stateChanged, this, &ExportDialog::vDelimiterUpdated);
    connect(m_poSelect, &QPushButton::clicked, this, &ExportDialog::vSelectFileDialog);
    connect(this, &QDialog::finished, this, &ExportDialog::vFinished);
    connect(m_poOtherText, &QLineEdit::textChanged, this, &ExportDialog::vDelimiterUpdated);
}

ExportDialog::~ExportDialog() = default;

void ExportDialog::vRetranslate()
{
    // The texts of the export form, in its translation context.
    const auto form = [](const char* text) { return QCoreApplication::translate("ExportDialogUi", text); };
    setWindowTitle(form("Dialog"));
    findChild<QLabel*>(QStringLiteral("label"))->setText(form("Location"));
    m_poSelect->setText(form("Select"));
    m_poSeparators->setTitle(form("Separated by"));
    m_poComma->setText(form("Comma"));
    m_poTab->setText(form("Tab"));
    m_poSemicolon->setText(form("Semicolon"));
    m_poSpace->setText(form("Space"));
    m_poOther->setText(form("Other"));
    m_poPreviewBox->setTitle(form("Output Preview"));
}

void ExportDialog::vDelimiterUpdated()
{
    SeriesExportText::Boxes boxes;
    boxes.bTab = m_poTab->isChecked();
    boxes.bComma = m_poComma->isChecked();
    boxes.bSemicolon = m_poSemicolon->isChecked();
    boxes.bSpace = m_poSpace->isChecked();
    boxes.bOther = m_poOther->isChecked();
    boxes.oOther = m_poOtherText->text();
    m_oDelimiter = SeriesExportText::oDelimiter(boxes);
    vRefreshOutputData();
}

void ExportDialog::vRefreshOutputData()
{
    m_poPreview->clear();
    m_poPreview->setPlainText(SeriesExportText::oPreview(*m_poData, m_oDelimiter));
}

void ExportDialog::vSelectFileDialog()
{
    const QString suggested = QDate::currentDate().toString(QStringLiteral("'export-'dd-MM-yyyy'.csv'"));
    const QString path = Utils::Prompt::getSaveFileName(this, tr("Save As..."), suggested, QStringLiteral("*.csv"));
    m_oFile.setFileName(path);
    m_poLocation->setText(path);
    m_poOptions->setEnabled(!path.isEmpty());
}

void ExportDialog::vFinished(int state)
{
    if (state != QDialog::Accepted || m_oFile.fileName().isEmpty())
        return;
    // A file of that name is replaced, not appended to, and only by a complete new one.
    const QByteArray text = SeriesExportText::oExportData(*m_poData, m_oDelimiter, -1);
    QSaveFile file(m_oFile.fileName());
    if (file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit())
        return;
    Utils::Prompt::warning(this, tr("Save As..."),
                           tr("The data could not be exported to %1:\n%2")
                               .arg(QDir::toNativeSeparators(file.fileName()), file.errorString()));
}
