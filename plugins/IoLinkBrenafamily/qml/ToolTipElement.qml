import QtQuick 2.12
import QtQuick.Controls 2.12

// A help text: modal, without delay, closed by its close mark; the focus returns to the page.
ToolTip {
    id: tip
    modal: true
    delay: 0
    timeout: -1
    focus: true
    width: 300
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: if (parent) parent.forceActiveFocus()
    background: Rectangle { color: "white"; border.color: "#00619E"; radius: 4 }
    contentItem: Grid {
        columns: 2
        Item { width: tip.availableWidth - 16; height: 16 }
        Image {
            objectName: "tipClose"
            width: 16
            height: 16
            source: "qrc:/newPrefix/icons/exit_circle_blue_1.svg"
            sourceSize: Qt.size(16, 16)
            MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: tip.close() }
        }
        Text {
            width: tip.availableWidth
            topPadding: 10
            leftPadding: 10
            rightPadding: 20
            bottomPadding: 10
            text: tip.text
            textFormat: Text.RichText
            font.pointSize: 10
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: "#00619E"
        }
    }
}
