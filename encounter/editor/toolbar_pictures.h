#pragma once
// The pictures of the editor's toolbar buttons (the image list "ilsToolbar"),
// one of its own for each button key.
#include <QIcon>
#include <QString>

// The 16 by 16 picture of the button with that key; a key without a picture gives a null icon.
QIcon ToolbarPicture(const QString& key);
