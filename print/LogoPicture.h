#pragma once

#include <QImage>

// The logo picture (150 x 80 pixels) that the form's web-link button shows and the report prints.
QImage logoPicture();
