import QtQuick 2.12
import QtQuick.Controls 2.12

// A grid of exclusive buttons; the checked one is the element's selection.
Item {
    property var element
    readonly property real cellWidth: element && element.columns > 0 ? (width - 44) / element.columns : 100
    width: parent ? parent.width : 370
    height: grid.contentHeight
    QuestionMarkComponent {
        x: 10
        y: 11
        visible: element && element.iconText !== ""
        tip: element ? element.iconText : ""
    }
    GridView {
        id: grid
        x: 44
        width: parent.width - 44
        height: contentHeight
        interactive: false
        cellWidth: parent.cellWidth
        cellHeight: 46
        model: element ? element.names : []
        delegate: Button {
            objectName: element.objectName + "_" + index
            width: grid.cellWidth - element.spacing
            height: 46 - element.spacing
            checkable: true
            checked: element.selected === index
            opacity: hovered ? 0.8 : 1
            text: modelData
            contentItem: Text {
                text: parent.text + element.forceTranslate
                color: parent.checked ? "white" : "#00619E"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
            }
            background: Rectangle { radius: 4; color: parent.checked ? "#359AFF" : "#f6f6f6" }
            onClicked: {
                if (checked)
                    element.selected = index
                checked = Qt.binding(function() { return element.selected === index })
            }
            MouseArea { anchors.fill: parent; acceptedButtons: Qt.NoButton; cursorShape: Qt.PointingHandCursor }
        }
    }
}
