#include "RfidProcessPanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyle>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace CorvelSensorPlugin {
namespace Core {

namespace {

const char* const OutputCaptions[] = {QT_TR_NOOP("Ready flag"), QT_TR_NOOP("Error"),      QT_TR_NOOP("Tag"),
                                      QT_TR_NOOP("Antenna State"), QT_TR_NOOP("CMDCPY"), QT_TR_NOOP("Error code"),
                                      QT_TR_NOOP("ALR2"),       QT_TR_NOOP("ALR1"),       QT_TR_NOOP("RSSI"),
                                      QT_TR_NOOP("ADD")};
const int HiddenOutputRows[] = {0, 1, 2, 3, 6, 7};
const QString NoValue = QStringLiteral("  -  ");
const QColor HeadingColour(140, 165, 205);

QTreeWidget* processTree(QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setColumnCount(2);
    tree->setHeaderHidden(true);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree->setSelectionMode(QAbstractItemView::NoSelection);
    tree->setAlternatingRowColors(true);
    tree->setUniformRowHeights(false);
    return tree;
}

QTreeWidgetItem* heading(QTreeWidget* tree)
{
    auto* item = new QTreeWidgetItem(tree);
    for (int column = 0; column < 2; ++column)
        item->setBackground(column, HeadingColour);
    // Across both columns: the captions alone set the width of the first, the widgets beside
    // them keep the rest.
    item->setFirstColumnSpanned(true);
    item->setExpanded(true);
    return item;
}

} // namespace

RfidProcessPanel::RfidProcessPanel(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("processDataPanel"));
    setMinimumWidth(840);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 0);
    m_poOutputTree = processTree(this);
    m_poOutputTree->setObjectName(QStringLiteral("outputTree"));
    m_poOutputTree->setFrameShadow(QFrame::Plain);
    m_poInputTree = processTree(this);
    m_poInputTree->setObjectName(QStringLiteral("inputTree"));
    // What the user composes gets the room the returned bytes do not need.
    layout->addWidget(m_poOutputTree, 0);
    layout->addWidget(m_poInputTree, 1);
    m_poOutputHeading = heading(m_poOutputTree);
    m_poInputHeading = heading(m_poInputTree);

    for (int row = 0; row < OutputRows; ++row) {
        auto* item = new QTreeWidgetItem(m_poOutputHeading);
        item->setText(1, NoValue);
        m_lOutputRows << item;
    }
    for (int row : HiddenOutputRows)
        m_lOutputRows.at(row)->setHidden(true);

    // The button row, then START, antenna, command, block, address and the data.
    auto* buttons = new QGroupBox(this);
    buttons->setMaximumHeight(50);
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 2);
    m_poSetAll = new QPushButton(buttons);
    m_poSetAll->setObjectName(QStringLiteral("setAll"));
    m_poClearAll = new QPushButton(buttons);
    m_poClearAll->setObjectName(QStringLiteral("clearAll"));
    buttonLayout->addWidget(m_poSetAll);
    buttonLayout->addWidget(m_poClearAll);
    auto* buttonRow = new QTreeWidgetItem(m_poInputHeading);
    m_poInputTree->setItemWidget(buttonRow, 1, buttons);
    connect(m_poSetAll, &QPushButton::clicked, this, &RfidProcessPanel::writeRequested);
    connect(m_poClearAll, &QPushButton::clicked, this, &RfidProcessPanel::clearRequested);

    for (int row = 0; row < InputRows; ++row) {
        auto* item = new QTreeWidgetItem(m_poInputHeading);
        m_lInputRows << item;
        if (row <= CommandRow) {
            auto* combo = new QComboBox(m_poInputTree);
            combo->setObjectName(QString::number(row));
            m_apCombos[row] = combo;
            m_poInputTree->setItemWidget(item, 1, combo);
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
                if (!m_bQuiet && index >= 0)
                    emit writeRequested();
            });
            continue;
        }
        auto* editor = new QLineEdit(m_poInputTree);
        // Only what the byte holds can be typed: 0..7 for the block, 0..255 for the others.
        editor->setValidator(new QRegularExpressionValidator(
            QRegularExpression(row == BlockRow ? QStringLiteral("[0-7]?") : QStringLiteral("(25[0-5]|2[0-4]\\d|1\\d\\d|[1-9]?\\d)?")),
            editor));
        editor->setMinimumWidth(100);
        editor->setMaximumHeight(18);
        editor->setObjectName(row == BlockRow          ? QStringLiteral("NBBLOCK")
                              : row == InputAddressRow ? QStringLiteral("ADD")
                                                       : QString::number(row - FirstInputData));
        editor->setToolTip(row == BlockRow ? QStringLiteral("0..7") : QStringLiteral("0..255"));
        m_poInputTree->setItemWidget(item, 1, editor);
        connect(editor, &QLineEdit::returnPressed, this, &RfidProcessPanel::writeRequested);
        m_lEditors << editor;
    }
    vRetranslate();
    for (int i = 0; i < 3; ++i)
        m_apCombos[i]->setCurrentIndex(-1);
    m_poOutputTree->expandAll();
    m_poInputTree->expandAll();
}

QString RfidProcessPanel::oDataRowLabel(int n)
{
    return QStringLiteral("Data  ") + QString::number(n);
}

void RfidProcessPanel::vFillCombos()
{
    const QList<QStringList> entries{{tr("Off"), tr("On")},
                                     {tr("Antena On"), tr("Antena Off")},
                                     {}};
    m_bQuiet = true;
    for (int row = 0; row <= CommandRow; ++row) {
        QComboBox* combo = m_apCombos[row];
        const int index = combo->currentIndex();
        QStringList texts = entries.at(row);
        if (row == CommandRow) {
            for (int code = 0; code < RfidProcessData::oCommandNames().size(); ++code)
                texts << RfidProcessData::oCommandName(code);
        }
        combo->clear();
        combo->addItems(texts);
        combo->setCurrentIndex(index);
    }
    m_bQuiet = false;
}

void RfidProcessPanel::vRetranslate()
{
    m_poOutputHeading->setText(0, tr("Process data output Tag->Reader"));
    m_poInputHeading->setText(0, tr("Process data input  Reader->Tag"));
    for (int row = 0; row < OutputRows; ++row)
        m_lOutputRows.at(row)->setText(0, row < FirstDataRow ? tr(OutputCaptions[row]) : oDataRowLabel(row - FirstDataRow));
    const QStringList inputCaptions{QStringLiteral("START"), tr("Antenna State"), QStringLiteral("CMD"),
                                    QStringLiteral("NB BLOCK"), QStringLiteral("ADD")};
    for (int row = 0; row < InputRows; ++row)
        m_lInputRows.at(row)->setText(0, row < FirstInputData ? inputCaptions.at(row) : oDataRowLabel(row - FirstInputData));
    m_poSetAll->setText(tr("Set all"));
    m_poSetAll->setToolTip(m_poSetAll->text());
    m_poClearAll->setText(tr("Clear all"));
    m_poClearAll->setToolTip(m_poClearAll->text());
    vFillCombos();
    if (m_nShownCommand >= 0)
        m_lOutputRows.at(CommandCopyRow)->setText(1, RfidProcessData::oCommandName(m_nShownCommand));
    if (m_nShownError >= 0)
        m_lOutputRows.at(ErrorCodeRow)->setText(1, RfidProcessData::oErrorName(m_nShownError));
    // The columns measured again once the buttons and lists have laid out their new texts: the
    // buttons, lists and captions of the new language whole.
    QTimer::singleShot(0, this, [this] {
        vFitTree(m_poOutputTree, m_poOutputHeading);
        vFitTree(m_poInputTree, m_poInputHeading);
    });
}

// A tree is never narrower than its heading and its columns need: the scroll area around the
// panel scrolls rather than a button or list being squeezed. The last column takes what is left.
void RfidProcessPanel::vFitTree(QTreeWidget* tree, const QTreeWidgetItem* heading)
{
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->resizeSections(QHeaderView::ResizeToContents);
    const int headingWidth = tree->indentation() + tree->fontMetrics().horizontalAdvance(heading->text(0))
                             + 2 * tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 4;
    tree->setMinimumWidth(qMax(header->length(), headingWidth) + 2 * tree->frameWidth()
                          + tree->verticalScrollBar()->sizeHint().width());
    header->setStretchLastSection(true);
    // The lists, editors and buttons moved to where their column now begins.
    tree->doItemsLayout();
}

QByteArray RfidProcessPanel::oInput(bool selectEmpty)
{
    int values[3] = {0, 0, 0};
    m_bQuiet = true;
    for (int row = 0; row <= CommandRow; ++row) {
        QComboBox* combo = m_apCombos[row];
        values[row] = qMax(0, combo->currentIndex());
        if (combo->currentIndex() < 0 && selectEmpty)
            combo->setCurrentIndex(0);
    }
    m_bQuiet = false;
    auto number = [this](int row) { return quint8(poEditor(row)->text().toUInt() & 0xFF); };
    QByteArray data;
    for (int row = FirstInputData; row < InputRows; ++row)
        data.append(char(number(row)));
    return RfidProcessData::oInput(RfidProcessData::nCommandByte(values[StartRow] == 1, values[AntennaRow] == 1,
                                                                 values[CommandRow]),
                                   number(BlockRow), number(InputAddressRow), data);
}

void RfidProcessPanel::vClearInputs()
{
    m_bQuiet = true;
    for (QLineEdit* editor : qAsConst(m_lEditors))
        editor->clear();
    for (QComboBox* combo : m_apCombos)
        combo->setCurrentIndex(-1);
    m_bQuiet = false;
}

void RfidProcessPanel::vShowOutput(const RfidProcessData::Output& output)
{
    const QString command = RfidProcessData::oCommandName(output.nCommandCopy);
    if (!command.isEmpty()) {
        m_lOutputRows.at(CommandCopyRow)->setText(1, command);
        m_nShownCommand = output.nCommandCopy;
    }
    m_lOutputRows.at(ErrorCodeRow)->setText(1, RfidProcessData::oErrorName(output.nErrorCode));
    m_nShownError = output.nErrorCode;
    // Output bytes 1 .. 31 in rows 7 .. 37 (byte 1 in the hidden "ALR1").
    for (int byte = 1; byte < RfidProcessData::Bytes; ++byte)
        m_lOutputRows.at(6 + byte)->setText(1, QString::number(quint8(output.oBytes.at(byte))));
}

void RfidProcessPanel::vClearOutput()
{
    for (QTreeWidgetItem* row : qAsConst(m_lOutputRows))
        row->setText(1, NoValue);
    m_nShownCommand = -1;
    m_nShownError = -1;
}

QString RfidProcessPanel::oOutputText(int row) const
{
    return m_lOutputRows.value(row) ? m_lOutputRows.at(row)->text(1) : QString();
}

} // namespace Core
} // namespace CorvelSensorPlugin
