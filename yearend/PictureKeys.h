#pragma once

class ImageButton;

// Lets a picture button of the year-end dialogs take the focus by Tab and be pressed with
// Space or Enter like a button; taking the focus shows its border as the pointer does.
void pressableByKeyboard(ImageButton* picture);
