// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCoreApplication>

#include "Examples.h"

#include <QObject>

#include <algorithm>

namespace brovantik {

namespace {

TSceneRecord Spheres(TPolarity left, TPolarity right, TStartOption start)
{
    TSceneRecord s;
    s.LeftKind = ekSphere;
    s.RightKind = ekSphere;
    s.LeftPolarity = left;
    s.RightPolarity = right;
    s.StartOption = start;
    return s;
}

void AddCharge(TSceneRecord& s, int32_t x, int32_t y, int32_t signedUnits)
{
    s.PointCharges[s.PointChargeCount++] = {x, y, signedUnits};
    s.Version = std::max(s.Version, 2);
}

// Both sides "keine"; the format that knows it.
TSceneRecord NoElectrodes()
{
    TSceneRecord s;
    s.LeftKind = ekNone;
    s.RightKind = ekNone;
    s.Version = 3;
    return s;
}

// A scene of the conductor model; its keys need format 2.
TSceneRecord Conductors(TSceneRecord s, int32_t leftRadius = CylinderRadiusMin, int32_t rightRadius = CylinderRadiusMin)
{
    s.Conductors = {fmConductors, leftRadius, rightRadius};
    s.Version = std::max(s.Version, 2);
    return s;
}

// The conductor model's lessons: the homogeneous field, Influenz on a
// neutral body, a charge before a conducting plate and beside a cylinder.
void AddConductorExamples(std::vector<TExample>& examples)
{
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Plattenkondensator (Leiter)"), Conductors(TSceneRecord{})});

    // The positive plate on the left; the negative one a row of twelve
    // line charges on the right, since the right electrode is the neutral
    // cylinder between them.
    TSceneRecord influenz;
    influenz.LeftX = -180;
    influenz.RightKind = ekSphere;
    influenz.RightPolarity = cpNeutral;
    influenz.RightX = 0;
    for (int32_t i = 0; i < 12; ++i) AddCharge(influenz, 180, -165 + 30 * i, -8);
    examples.push_back(
        {QT_TRANSLATE_NOOP("Examples", "Influenz: neutraler Zylinder im Kondensator"), Conductors(influenz, 12, 50)});

    // The plate carries the charge's opposite, as an earthed plate would:
    // every line that leaves it ends on the charge.
    TSceneRecord beforePlate = NoElectrodes();
    beforePlate.RightKind = ekPlate;
    beforePlate.RightPolarity = cpPositive;
    beforePlate.RightX = 40;
    beforePlate.RightUnits = 60;
    beforePlate.StartOption = soRightInner;
    AddCharge(beforePlate, -60, 0, -60);
    beforePlate.Version = 3;
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Ladung vor einer leitenden Platte"), Conductors(beforePlate)});

    // The charge a thin charged wire, the right electrode at its smallest
    // radius; the left one the neutral cylinder.
    TSceneRecord besideCylinder = Spheres(cpNeutral, cpPositive, soRightInner);
    besideCylinder.LeftX = -60;
    besideCylinder.RightX = 60;
    besideCylinder.RightUnits = 80;
    examples.push_back(
        {QT_TRANSLATE_NOOP("Examples", "Ladung neben einem neutralen Zylinder"), Conductors(besideCylinder, 40)});

    TSceneRecord cylinders = Spheres(cpPositive, cpNegative, soLeftInner);
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "zwei Zylinder"), Conductors(cylinders, 40, 40)});
}

std::vector<TExample> MakeExamples()
{
    std::vector<TExample> examples;
    // The start-up scene: the homogeneous field between the plates.
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Plattenkondensator"), TSceneRecord{}});

    TSceneRecord outside;
    outside.StartOption = soLeftOuter;
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Plattenkondensator, Feld außen"), outside});

    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Dipol aus zwei Kugeln"), Spheres(cpPositive, cpNegative, soLeftInner)});
    // Both spheres send out their lines: the right one as the start option
    // names it, the left one as every positive body does.
    TSceneRecord equalSpheres = Spheres(cpPositive, cpPositive, soRightInner);
    equalSpheres.AllPositive = true;
    equalSpheres.Version = 2;
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Zwei gleichnamige Kugeln"), equalSpheres});

    TSceneRecord sphereBeforePlate;
    sphereBeforePlate.LeftKind = ekSphere;
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Kugel vor Platte"), sphereBeforePlate});

    TSceneRecord offset = sphereBeforePlate;
    offset.LeftY = 120;
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Kugel und Platte versetzt"), offset});

    TSceneRecord alone;
    alone.RightPolarity = cpNeutral;
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Geladene Platte allein"), alone});

    TSceneRecord unequal = Spheres(cpPositive, cpNegative, soLeftInner);
    unequal.RightUnits = 25;
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Dipol mit ungleichen Ladungen"), unequal});

    TSceneRecord equalPlates;
    equalPlates.RightPolarity = cpPositive;
    equalPlates.StartOption = soRightInner;
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Zwei gleichnamige Platten"), equalPlates});

    // Four equal charges at the corners of a square, alternating: the two
    // spheres are the upper pair, two point charges the lower one.
    TSceneRecord quadrupole = Spheres(cpPositive, cpNegative, soLeftInner);
    quadrupole.LeftX = -80;
    quadrupole.LeftY = 80;
    quadrupole.RightX = 80;
    quadrupole.RightY = 80;
    AddCharge(quadrupole, -80, -80, -100);
    AddCharge(quadrupole, 80, -80, 100);
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Quadrupol"), quadrupole});

    // Two positive spheres below, a negative point charge above them.
    TSceneRecord triangle = Spheres(cpPositive, cpPositive, soRightInner);
    triangle.LeftY = -60;
    triangle.RightY = -60;
    triangle.AllPositive = true;
    AddCharge(triangle, 0, 113, -100);
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Drei Ladungen im Dreieck"), triangle});

    // A small positive charge in the homogeneous field.
    TSceneRecord inCapacitor;
    AddCharge(inCapacitor, 0, 0, 30);
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Punktladung im Plattenkondensator"), inCapacitor});

    // A positive sphere in front of a negative plate, and behind the plate
    // a negative point charge.
    TSceneRecord beforePlate;
    beforePlate.LeftKind = ekSphere;
    beforePlate.RightX = 60;
    AddCharge(beforePlate, 160, 0, -50);
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Ladung vor einer Platte mit Gegenladung"), beforePlate});

    // Point charges alone: neither side has an electrode, so nothing but
    // the charges is drawn, stops a line or adds to the field.
    TSceneRecord chargeDipole = NoElectrodes();
    AddCharge(chargeDipole, -80, 0, 50);
    AddCharge(chargeDipole, 80, 0, -50);
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Dipol aus zwei Punktladungen"), chargeDipole});

    TSceneRecord equalCharges = NoElectrodes();
    AddCharge(equalCharges, -80, 0, 50);
    AddCharge(equalCharges, 80, 0, 50);
    examples.push_back({QT_TRANSLATE_NOOP("Examples", "Zwei gleichnamige Punktladungen"), equalCharges});
    AddConductorExamples(examples);
    return examples;
}

}  // namespace

QString TExample::Name() const
{
    return QCoreApplication::translate("Examples", Source);
}

const std::vector<TExample>& Examples()
{
    static const std::vector<TExample> examples = MakeExamples();
    return examples;
}

TSceneRecord WithDisplayOf(const TSceneRecord& example, const TSceneRecord& current)
{
    TSceneRecord scene = example;
    scene.GrayScale = current.GrayScale;
    scene.Background = current.Background;
    scene.Equipotentials = current.Equipotentials;
    scene.Arrows = current.Arrows;
    return scene;
}

}  // namespace brovantik
