#pragma once

#include "model/DarkHalo.h"
#include "model/GenerationCaches.h"
#include "model/GridPoint.h"
#include "model/LazyZeroAllocator.h"
#include "model/OccupancyGrid.h"
#include "model/Units.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One probe measurement: the distance from the centre in metres and the orbital speed in km/s.
struct Measurement {
    double Radius = 0.0;
    double Speed = 0.0;
    // The probe as an accelerometer: the pull on 1 kg along the radius in m/s^2, in total (g_obs) and
    // of the model stars alone (g_bar); without a halo the two are one.
    double Observed = 0.0;
    double Baryonic = 0.0;
};

// The model grid: 540 x 10 x 540 cells around the centre cell (270, 5, 270); i, j, k count from 1.
inline constexpr int GridCellsI = 540;
inline constexpr int GridCellsJ = 10;
inline constexpr int GridCellsK = 540;
inline constexpr int GridCellCount = GridCellsI * GridCellsJ * GridCellsK; // 2,916,000
inline constexpr int StarCapacity = 320000;
inline constexpr int MeasurementCapacity = 500;

// Index of cell (i, j, k), each counted from 1, in StarGrid (k varies fastest).
constexpr int gridIndex(int i, int j, int k) {
    return ((i - 1) * GridCellsJ + (j - 1)) * GridCellsK + (k - 1);
}

// The texts of the four read-only fields of the density group; the window shows them. Their numbers carry
// the decimal separator the window handed to the routine that wrote them: the state keeps no display setting.
struct DisplayTexts {
    std::string Edit1; // number of model stars
    std::string Edit2; // central density in kg/m^3
    std::string Edit3; // scale length in kpc
    std::string Edit6; // total mass in billions of solar masses
};

// The state the whole program shares: one instance for the run, every array at full capacity
// from the start and never reallocated. Star arrays are indexed from 0: entry n - 1 holds star n.
struct ModelState {
    ModelState();
    ~ModelState();

    // GridCellCount cells, 0 or 1: exactly the cells of Stars[0 .. StarCount - 1] hold 1. GenerateGalaxy
    // keeps that and relies on it, emptying the grid by the star list.
    OccupancyGrid StarGrid;
    std::int32_t StarCount = 0;
    std::vector<GridPoint, LazyZeroAllocator<GridPoint>> Stars;        // StarCapacity entries, grid units
    std::vector<GridPoint, LazyZeroAllocator<GridPoint>> ViewStars;    // StarCapacity entries, view units
    std::vector<GridPoint, LazyZeroAllocator<GridPoint>> RotatedStars; // StarCapacity entries, view units
    std::array<GridPoint, 8> CubeCorners{};
    std::array<GridPoint, 8> RotatedCube{};
    // What the generation of the galaxy and its halo keeps for the next one.
    GenerationCaches Caches;

    double DensityFactor = 0.0; // 0.00 .. 1.80
    double ScaleLength = 0.0;   // kpc, 1.00 .. 9.00
    double TiltAngle = 0.0;     // radians
    double TurnAngle = 0.0;     // radians
    bool CubeVisible = false;
    bool View3D = false;
    DarkHalo Halo; // off unless switched on; its particles exist only while it is

    double ProbeX = 0.0;         // m, along model x
    double ProbeY = 0.0;         // m, along model z
    double ProbeRadius = 0.0;    // m
    double ProbeForce = 0.0;     // N on the 1 kg probe
    double ProbeStarForce = 0.0; // N: the model stars' share of ProbeForce, the halo left out

    std::int32_t MeasureCount = 0; // 0 .. MeasurementCapacity
    std::array<Measurement, MeasurementCapacity> Measurements{};

    double DensityPlotHeight = 0.0; // pixels

    DisplayTexts Texts;
};
