#pragma once

#include <QObject>

// Every component the layer hands out is one; click handlers take their sender as one.
using TObject = QObject;
