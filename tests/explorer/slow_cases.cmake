# The explorer's slow cases (label slow), by name: every view of a winding at
# the ends of the double range, with the helix's map, profile and convergence
# summed in full.
set(slow_cases
  Table/ExtremeWindings.DrawEveryViewWithoutInfinitiesOrNaNs/enormous_field
  Table/ExtremeWindings.DrawEveryViewWithoutInfinitiesOrNaNs/huge_coil
  Table/ExtremeWindings.DrawEveryViewWithoutInfinitiesOrNaNs/tiny_coil
  Table/ExtremeWindings.DrawEveryViewWithoutInfinitiesOrNaNs/flat_disc
)
foreach(case IN LISTS slow_cases)
  set_tests_properties(${case} PROPERTIES LABELS "unit;slow")
endforeach()
