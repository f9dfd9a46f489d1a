// SPDX-License-Identifier: GPL-3.0-or-later
// A worksheet page: the picture as large as the page allows at its true
// aspect, and under it a caption that states the scene in words.
#pragma once

#include <vector>

#include <QDate>
#include <QImage>
#include <QString>

#include "ChargeLabelPlaces.h"
#include "SceneRecord.h"

class QPrinter;

namespace brovantik {

// The scene in words and the day, in the interface's language: "Links:
// positive Platte bei x = −100, y = 0, 100 Ladungseinheiten; Rechts: …;
// Dichte 1; …; gedruckt am 16.12.2026".
QString PrintCaption(const TSceneRecord& record, const QDate& printed);

// One page on printer. False if the printer could not be opened. labels
// (of Beschriftung) are drawn over the picture as text at the page's size.
bool PrintSheet(QPrinter& printer, const QImage& picture, const QString& caption,
                const std::vector<TChargeLabel>& labels = {});

}  // namespace brovantik
