import QtQuick 2.12

// A picture of keys and buttons with their names and meanings written on it: each label is
// { box: {x, y, width, height}, text, pixelSize } with any other setting of ArtworkLabel.
Image {
    property var labels: []

    // A drawing of a keyboard and a controller, which are the same in every language: its
    // words stay where the drawing has their places.
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Repeater {
        model: parent.labels

        ArtworkLabel {
            x: modelData.box.x
            y: modelData.box.y
            width: modelData.box.width
            height: modelData.box.height
            text: modelData.text
            pixelSize: modelData.pixelSize
            minimumPixelSize: modelData.minimumPixelSize || Math.max(8, Math.round(pixelSize * 0.6))
            bold: modelData.bold !== false
            letterSpacing: modelData.letterSpacing || 0
            raised: modelData.raised === true
            color: modelData.color || "#ffffff"
            horizontalAlignment: modelData.horizontalAlignment || Text.AlignHCenter
            verticalAlignment: modelData.verticalAlignment || Text.AlignVCenter
        }
    }
}
