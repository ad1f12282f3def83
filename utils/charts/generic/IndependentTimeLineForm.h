#pragma once

#include "utils/UtilsGlobal.h"

#include <QCoreApplication>

class QGridLayout;
class QPushButton;
class QSpacerItem;
class QWidget;

namespace Utils {
namespace Charts {

// The previous/next button pair shown under an independent plot; set up inside a host widget.
class UTILS_EXPORT IndependentTimeLineForm
{
    Q_DECLARE_TR_FUNCTIONS(independentTimeLine)

public:
    void setupUi(QWidget* form);
    void retranslateUi(QWidget* form);
    bool isSetUp() const { return PB_Prev != nullptr; }

    QGridLayout* gridLayout = nullptr;
    QSpacerItem* horizontalSpacer = nullptr;
    QPushButton* PB_Prev = nullptr;
    QSpacerItem* horizontalSpacer_2 = nullptr;
    QPushButton* PB_Next = nullptr;
};

} // namespace Charts
} // namespace Utils
