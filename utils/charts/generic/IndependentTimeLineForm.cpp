#include "utils/charts/generic/IndependentTimeLineForm.h"

#include <QGridLayout>
#include <QIcon>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

namespace Utils {
namespace Charts {

namespace {

QPushButton* poArrowButton(QWidget* form, const char* name, const char* icon)
{
    QPushButton* button = new QPushButton(form);
    button->setObjectName(QString::fromLatin1(name));
    button->setEnabled(false);
    QSizePolicy policy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    policy.setHeightForWidth(button->sizePolicy().hasHeightForWidth());
    button->setSizePolicy(policy);
    button->setMinimumSize(QSize(0, 20));
    button->setMaximumSize(QSize(30, 50));
    button->setCursor(QCursor(Qt::PointingHandCursor));
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(24, 24));
    button->setFlat(true);
    return button;
}

} // namespace

void IndependentTimeLineForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("independentTimeLine"));
    form->resize(556, 120);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(form->sizePolicy().hasHeightForWidth());
    form->setSizePolicy(policy);
    form->setMinimumSize(QSize(110, 20));
    form->setMaximumSize(QSize(QWIDGETSIZE_MAX, 120));

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setSizeConstraint(QLayout::SetMinimumSize);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    horizontalSpacer = new QSpacerItem(54, 47, QSizePolicy::Fixed, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer, 0, 0, 1, 1);
    PB_Prev = poArrowButton(form, "PB_Prev", ":/newPrefix/icons/arrow_left.svg");
    gridLayout->addWidget(PB_Prev, 0, 1, 1, 1);
    horizontalSpacer_2 = new QSpacerItem(436, 47, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(horizontalSpacer_2, 0, 2, 1, 1);
    PB_Next = poArrowButton(form, "PB_Next", ":/newPrefix/icons/arrow_right.svg");
    PB_Next->setAutoDefault(false);
    PB_Next->setDefault(false);
    gridLayout->addWidget(PB_Next, 0, 3, 1, 1);

    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void IndependentTimeLineForm::retranslateUi(QWidget* form)
{
    form->setWindowTitle(tr("Form"));
    PB_Prev->setToolTip(tr("Previous"));
    PB_Prev->setText(QString());
    PB_Next->setToolTip(tr("Next"));
    PB_Next->setText(QString());
}

} // namespace Charts
} // namespace Utils
