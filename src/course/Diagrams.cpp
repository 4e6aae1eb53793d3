// The diagrams the course draws over explanation frames of sections I and V.
#include "course/Diagrams.h"

#include <algorithm>

namespace course {
namespace {

// Section I, frame 15.
constexpr Statement kFrame15[] = {
    {"RADICL", "5,21,1,7"},
    {"RADICL", "9,10,1,7"},
    {"RADICL", "12,14,1,7"},
    {"RADICL", "17,29,1,7"},
    {"RADICL", "12,21,1,7"},
    {"RADICL", "16,33,1,7"},
    {"RADICL", "19,11,1,7"},
    {"RADICL", "21,20,1,7"},
};
// Section I, frame 17.
constexpr Statement kFrame17[] = {
    {"CIRCLE", "27,140,8,3"},
    {"CIRCLE", "27,187,8,3"},
    {"CIRCLE", "115,115,8,3"},
};
// Section I, frame 23.
constexpr Statement kFrame23[] = {
    {"RADICL", "5,21,9,7"},
    {"RADICL", "9,25,7,7"},
    {"RADICL", "11,25,7,7"},
    {"RADICL", "13,25,7,7"},
    {"RADICL", "15,25,7,7"},
    {"RADICL", "17,25,7,7"},
    {"RADICL", "9,37,1,7"},
    {"RADICL", "11,36,2,7"},
    {"RADICL", "13,37,1,7"},
    {"RADICL", "15,36,2,7"},
    {"RADICL", "17,37,1,7"},
};
// Section I, frame 24.
// Five circles filled into solid points.
constexpr Statement kFrame24[] = {
    {"CIRCLE", "52,75,4,2"},
    {"CIRCLE", "52,99,4,2"},
    {"CIRCLE", "52,123,4,2"},
    {"CIRCLE", "83,123,4,2"},
    {"CIRCLE", "100,147,4,2"},
    {"FILLRG", "52,75,2"},
    {"FILLRG", "52,99,2"},
    {"FILLRG", "52,123,2"},
    {"FILLRG", "83,123,2"},
    {"FILLRG", "100,147,2"},
};
// Section I, frame 37.
constexpr Statement kFrame37[] = {
    {"DRLINE", "60,100,30,163,2,0"},
    {"RADICL", "4,17,1,2"},
    {"RADICL", "14,15,1,7"},
};
// Section V, frame 347.
constexpr Statement kFrame347[] = {
    {"DRLINE", "2,50,67,100,3,0"},
    {"DRLINE", "2,120,67,170,3,0"},
};
// Section V, frame 369.
constexpr Statement kFrame369[] = {
    {"DRLINE", "22,102,42,82,3,0"},
    {"DRLINE", "22,102,42,124,3,0"},
    {"DRLINE", "31,102,28,98,3,0"},
    {"DRLINE", "31,102,28,106,3,0"},
    {"RADICL", "18,28,2,3"},
    {"RADICL", "18,37,1,3"},
    {"RADICL", "20,9,1,3"},
    {"RADICL", "20,24,1,3"},
};
// Section V, frame 351.
// Glyph 10 of the vector font, the triangle sign.
constexpr Statement kFrame351[] = {{"GRTEXT", "10,6,35,U,3"}};

constexpr FrameDiagram kDiagrams[] = {
    {15, kFrame15},
    {17, kFrame17},
    {23, kFrame23},
    {24, kFrame24},
    {37, kFrame37},
    {347, kFrame347},
    {369, kFrame369},
    {351, kFrame351},
};

}  // namespace

std::span<const FrameDiagram> frame_diagrams() { return kDiagrams; }

std::span<const Statement> diagram_of_frame(int frame) {
  const auto* found = std::find_if(std::begin(kDiagrams),
                                   std::end(kDiagrams),
                                   [frame](const FrameDiagram& d) { return d.frame == frame; });
  return found == std::end(kDiagrams) ? std::span<const Statement>{} : found->statements;
}

}  // namespace course
