// SPDX-License-Identifier: GPL-3.0-or-later
#include "TracedPaths.h"

namespace brovantik {

TRecordingSurface::TRecordingSurface(ITraceSurface& surface, const TScene& scene, TTracedPaths& paths)
    : surface_(surface), scene_(scene), paths_(paths), firstLineOfRun_(paths.Lines.size())
{
}

bool TRecordingSurface::IsFreePixel(int32_t column, int32_t row) const
{
    return surface_.IsFreePixel(column, row);
}

void TRecordingSurface::PaintPixel(int32_t column, int32_t row, uint32_t rgb)
{
    surface_.PaintPixel(column, row, rgb);
    // The record may have been cleared under the run (Clear, a new
    // background); the line in progress then starts a fresh entry.
    if (paths_.Lines.size() < firstLineOfRun_) firstLineOfRun_ = paths_.Lines.size();
    if (paths_.Lines.size() == firstLineOfRun_ || paths_.Lines.back().LineIndex != scene_.LineIndex)
        paths_.Lines.push_back({scene_.LineIndex, {}});
    paths_.Lines.back().Points.push_back({column, row, rgb});
}

}  // namespace brovantik
