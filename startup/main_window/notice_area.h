#pragma once
// The notice label QualityLabel breaks its text into lines and grows to show
// all of it; while it shows, the list of generated characters below it moves
// down to make room, and moves back when the label hides.
class QXMain;

void KeepNoticeReadable(QXMain& window);
