#pragma once
// The models of a coil system at a point (ρ, z): the sheet model, the exact
// axisymmetric current distribution of every coil (a loop by the complete
// elliptic integrals, a solenoid by the current sheet's closed form, a thick
// coil by the sheet's form integrated over its radius), and the ideal on-axis
// closed forms. The field of a system is the sum of its coils'.

#include <optional>

#include "models/coil.h"
#include "models/coil_spec.h"
#include "models/field.h"
#include "models/plane_point.h"

namespace trazemo::models {

// Points in cm (plane_point.h), converted to SI by its one conversion.

// The sheet model's Br, Bz and |B| (bt says nothing: the system is
// axisymmetric), each component the sum of the coils' and missing only where
// a coil's is. A solenoid says what the winding's sheet says (SheetAt): on its
// sheet Bz has no value (Reason::OnSheet) and |B| none either, at its edge Br
// none (Reason::SheetEdge) and Bz and |B| nothing. On a loop's wire every
// component is missing (Reason::OnLoop); a value beyond the double range is
// Reason::Overflow.
Field SheetFieldOf(const CoilSystem& system, const PlanePoint& point);

// Why the sheet of a solenoid of the system cannot be built (a coil typed
// otherwise passed its CoilSpec's check: the system of a winding whose sizes
// are not above 0, whose current or surface current is not finite), by the
// winding's one check (ProblemFor), or nothing.
std::optional<SpecProblem> SheetProblemOf(const CoilSystem& system);

// The flux function ψ = ρ·A_φ in T·m² (2π·ψ the flux through the circle of
// radius ρ at z): finite everywhere but on a loop's wire (Reason::OnLoop).
Component PsiOf(const CoilSystem& system, const PlanePoint& point);

// ψ where all the flux through one coil of the system passes: at its middle,
// on a solenoid's sheet, a thick coil's inner radius, 0.95 of a loop's.
Component PsiThrough(const CoilSystem& system, const Coil& coil);

// The coils' on-axis closed forms: on the axis (ρ = 0) Br = 0 and Bz, off it
// nothing (every component says nothing).
//   loop      μ0·N·I·a²/(2·(a² + z²)^(3/2))
//   solenoid  the ideal finite solenoid's (compute/ideal_solenoid.h)
//   thick     the logarithmic form (compute/thick_current.h)
Field IdealFieldOf(const CoilSystem& system, const PlanePoint& point);

}  // namespace trazemo::models
