import QtQuick 2.12

// The help mark: a click opens or closes the element's help text.
Item {
    id: mark
    property string tip: ""
    width: 24
    height: 24
    Image {
        anchors.fill: parent
        source: "qrc:/newPrefix/icons/help_white.svg"
        sourceSize: Qt.size(24, 24)
        opacity: area.containsMouse ? 0.8 : 1
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: tooltip.visible ? tooltip.close() : tooltip.open()
    }
    ToolTipElement {
        id: tooltip
        text: mark.tip
    }
}
