// SPDX-License-Identifier: GPL-3.0-or-later
// The point charges and the switch for lines from every positive body, as
// operations of the window: whoever changes them (the sheet's menus, a drag,
// the table, a file, an example) goes through here, so the rules, the
// pictures and every room that follows the scene see one kind of change.
#include <algorithm>

#include "Geometry.h"
#include "LineSources.h"
#include "ScenePictures.h"
#include "MainWindow.h"

namespace brovantik {

namespace {

TPointCharge Kept(int x, int y, TPolarity polarity, int units)
{
    TPointCharge c;
    c.X = std::clamp(x, -TMainWindow::ChargeReach, TMainWindow::ChargeReach);
    c.Y = std::clamp(y, -TMainWindow::ChargeReach, TMainWindow::ChargeReach);
    c.Polarity = polarity == cpNegative ? cpNegative : cpPositive;
    c.Units = std::clamp(units, PointChargeMinUnits, PointChargeMaxUnits);
    return c;
}

// The frame is 678 pixels across and a start circle reaches 7 pixels.
static_assert(TMainWindow::ChargeReach == 330);

}  // namespace

void TMainWindow::PointChargesChanged(bool clearPicture)
{
    if (clearPicture) sheet_.RepaintSheet();
    // PlaceElectrodes checks the geometry and shows the discs as they stand.
    PlaceElectrodes();
    UpdateStartEnabled();
    SceneChanged();
}

int TMainWindow::AddPointCharge(int x, int y, TPolarity polarity, int units)
{
    if (scene_.PointChargeCount >= MaxPointCharges) return -1;
    const int index = scene_.PointChargeCount;
    scene_.PointCharges[index] = Kept(x, y, polarity, units);
    ++scene_.PointChargeCount;
    PointChargesChanged(true);
    return index;
}

void TMainWindow::SetPointCharge(int index, int x, int y, TPolarity polarity, int units)
{
    if (index < 0 || index >= scene_.PointChargeCount) return;
    TPointCharge& c = scene_.PointCharges[index];
    // A run fixes every charge's weight at its start, as it fixes the
    // electrodes': new units or a new sign count from the next run.
    const long double weightOfTheRun = c.Charge;
    c = Kept(x, y, polarity, units);
    c.Charge = weightOfTheRun;
    PointChargesChanged(true);
}

void TMainWindow::RemovePointCharge(int index)
{
    if (index < 0 || index >= scene_.PointChargeCount) return;
    auto& list = scene_.PointCharges;
    std::rotate(list.begin() + index, list.begin() + index + 1, list.begin() + scene_.PointChargeCount);
    --scene_.PointChargeCount;
    list[scene_.PointChargeCount] = TPointCharge{};
    PointChargesChanged(true);
}

void TMainWindow::SetPointCharges(const std::vector<TPointCharge>& charges)
{
    const int count = std::min<int>(static_cast<int>(charges.size()), MaxPointCharges);
    for (int i = 0; i < MaxPointCharges; ++i) {
        scene_.PointCharges[i] =
            i < count ? Kept(charges[i].X, charges[i].Y, charges[i].Polarity, charges[i].Units) : TPointCharge{};
    }
    scene_.PointChargeCount = count;
    PointChargesChanged(true);
}

void TMainWindow::TakeHoldOfPointCharge(int index)
{
    if (index < 0 || index >= scene_.PointChargeCount) return;
    sheet_.RepaintSheet();
    SceneChanged();
}

void TMainWindow::MovePointCharge(int index, int x, int y)
{
    if (index < 0 || index >= scene_.PointChargeCount) return;
    TPointCharge& c = scene_.PointCharges[index];
    const TPointCharge moved = Kept(x, y, c.Polarity, c.Units);
    if (moved.X == c.X && moved.Y == c.Y) return;
    c.X = moved.X;
    c.Y = moved.Y;
    PointChargesChanged(false);
}

void TMainWindow::SetLinesFromEveryPositive(bool on)
{
    if (scene_.LinesFromEveryPositive == on) return;
    scene_.LinesFromEveryPositive = on;
    UpdateStartEnabled();
    SceneChanged();
}

}  // namespace brovantik
