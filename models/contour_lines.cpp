#include "models/contour_lines.h"

#include <array>
#include <cmath>

namespace trazemo::models {

namespace {

// The crossings of the level lie on the grid's edges: horizontal edges first
// (row r, from column c to c + 1), then vertical ones (column c, from row r
// to r + 1). Each crossing joins at most two segments, one in each cell the
// edge borders, so the crossings and segments form paths and cycles.
class CrossingGraph {
public:
    CrossingGraph(const ScalarGrid& grid, double level)
        : grid_(grid), level_(level), horizontal_((grid.columns - 1) * grid.rows),
          neighbours_(std::size_t(horizontal_) + std::size_t(grid.columns) * (grid.rows - 1), {-1, -1}) {}

    int Horizontal(int row, int column) const { return row * (grid_.columns - 1) + column; }
    int Vertical(int row, int column) const { return horizontal_ + row * grid_.columns + column; }

    void Join(int a, int b) {
        Attach(a, b);
        Attach(b, a);
    }

    const std::array<int, 2>& Neighbours(int edge) const { return neighbours_[edge]; }
    int EdgeCount() const { return int(neighbours_.size()); }
    int Degree(int edge) const { return (neighbours_[edge][0] >= 0) + (neighbours_[edge][1] >= 0); }

    // Where the level crosses the edge, by linear interpolation.
    PlanePoint Crossing(int edge) const {
        int row0, column0, row1, column1;
        if (edge < horizontal_) {
            row0 = row1 = edge / (grid_.columns - 1);
            column0 = edge % (grid_.columns - 1);
            column1 = column0 + 1;
        } else {
            row0 = (edge - horizontal_) / grid_.columns;
            column0 = column1 = (edge - horizontal_) % grid_.columns;
            row1 = row0 + 1;
        }
        const double v0 = grid_.At(row0, column0), v1 = grid_.At(row1, column1);
        const double t = (level_ - v0) / (v1 - v0);
        return {.rhoCm = grid_.R(column0) + t * (grid_.R(column1) - grid_.R(column0)),
                .zCm = grid_.Z(row0) + t * (grid_.Z(row1) - grid_.Z(row0))};
    }

private:
    void Attach(int from, int to) {
        std::array<int, 2>& slots = neighbours_[from];
        (slots[0] < 0 ? slots[0] : slots[1]) = to;
    }

    const ScalarGrid& grid_;
    double level_;
    int horizontal_;
    std::vector<std::array<int, 2>> neighbours_;
};

void AddCellSegments(const ScalarGrid& grid, double level, int row, int column, CrossingGraph& graph) {
    // Corners counter-clockwise from the lower left; edge k runs from corner k to k + 1.
    const double v[4] = {grid.At(row, column), grid.At(row, column + 1), grid.At(row + 1, column + 1),
                         grid.At(row + 1, column)};
    for (double value : v)
        if (std::isnan(value)) return;
    const int edges[4] = {graph.Horizontal(row, column), graph.Vertical(row, column + 1),
                          graph.Horizontal(row + 1, column), graph.Vertical(row, column)};
    bool above[4];
    int crossed[4], crossings = 0;
    for (int k = 0; k < 4; ++k) above[k] = v[k] >= level;
    for (int k = 0; k < 4; ++k)
        if (above[k] != above[(k + 1) % 4]) crossed[crossings++] = k;
    if (crossings == 2) {
        graph.Join(edges[crossed[0]], edges[crossed[1]]);
    } else if (crossings == 4) {
        // A saddle: cut off the two corners on the other side from the centre.
        const bool centreAbove = (v[0] + v[1] + v[2] + v[3]) / 4 >= level;
        for (int k = 0; k < 4; ++k)
            if (above[k] != centreAbove) graph.Join(edges[(k + 3) % 4], edges[k]);  // the edges at corner k
    }
}

ContourLine Walk(const CrossingGraph& graph, int start, std::vector<bool>& visited) {
    ContourLine line;
    int previous = -1, current = start;
    for (;;) {
        visited[current] = true;
        line.points.push_back(graph.Crossing(current));
        const std::array<int, 2>& next = graph.Neighbours(current);
        const int step = next[0] >= 0 && next[0] != previous ? next[0] : next[1] != previous ? next[1] : -1;
        if (step < 0) break;
        if (step == start) {
            line.closed = true;
            line.points.push_back(line.points.front());
            break;
        }
        if (visited[step]) break;
        previous = current;
        current = step;
    }
    return line;
}

}  // namespace

std::vector<ContourLine> ContourLines(const ScalarGrid& grid, double level) {
    std::vector<ContourLine> lines;
    if (grid.columns < 2 || grid.rows < 2 || std::isnan(level)) return lines;
    CrossingGraph graph(grid, level);
    for (int row = 0; row + 1 < grid.rows; ++row)
        for (int column = 0; column + 1 < grid.columns; ++column) AddCellSegments(grid, level, row, column, graph);
    std::vector<bool> visited(std::size_t(graph.EdgeCount()), false);
    // Open lines from one of their ends first, then the closed ones.
    for (int edge = 0; edge < graph.EdgeCount(); ++edge)
        if (!visited[edge] && graph.Degree(edge) == 1) lines.push_back(Walk(graph, edge, visited));
    for (int edge = 0; edge < graph.EdgeCount(); ++edge)
        if (!visited[edge] && graph.Degree(edge) == 2) lines.push_back(Walk(graph, edge, visited));
    return lines;
}

}  // namespace trazemo::models
