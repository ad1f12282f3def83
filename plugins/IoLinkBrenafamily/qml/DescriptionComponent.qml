import QtQuick 2.12

// A paragraph with a row of pictures below it.
Column {
    property var element
    width: parent ? parent.width : 370
    DescriptionElement {
        width: parent.width
        description: element ? element.description + element.forceTranslate : ""
    }
    Rectangle {
        width: parent.width
        visible: element && element.images.length > 0
        height: visible ? grid.height + 20 : 0
        color: "white"
        Grid {
            id: grid
            anchors.centerIn: parent
            layoutDirection: Qt.RightToLeft
            columns: Math.max(1, Math.floor((parent.width - 20) / 60))
            Repeater {
                model: element ? element.images : []
                Item {
                    width: 60
                    height: 60
                    Image { anchors.centerIn: parent; width: 50; height: 50; source: modelData }
                }
            }
        }
    }
}
