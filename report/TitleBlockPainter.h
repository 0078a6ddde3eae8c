#pragma once

#include <QPainter>
#include <QPointF>

#include "document/TitleBlockForm.h"

namespace rezadiv::title_block {

// Paints the form with its top left corner at `corner`, in the painter's
// units, of which `unitsPerMm` make a millimetre: the rules, then each text
// centred or set from the left in its cell, broken into lines and made
// smaller until it fits, so that a long object's name stands in full.
void PaintForm(QPainter& painter, const Form& form, QPointF corner, double unitsPerMm);

}  // namespace rezadiv::title_block
