#pragma once
// The lines of many rows formatted on every core and written in row order.
//
// A line may depend on rows before it (the first exported row of its trajectory, the end of the
// last exported trajectory). The rows are cut into stretches; each stretch first sums up, on
// its own, what it hands on to the rows after it; those summaries are carried along in row
// order, and every stretch then formats its lines from the state it begins with. The text is
// that of one pass over the rows, whatever the number of threads.

#include "pathscope/core/fan_out.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pathscope::detail {

inline constexpr std::size_t kRowsPerStretch = 8192;

// Rows [1, rows) of a table:
//   summarize(from, to) -> Summary       what stretch [from, to) hands on, alone (any thread)
//   carry(State, const Summary&) -> State the state after a stretch, from the one before it
//   format(from, to, State, std::string&) appends the stretch's lines (any thread)
//   write(std::string_view)               takes the text in row order (the calling thread)
// Only as many stretches are held as text as there are threads, twice over.
template <class State, class Summarize, class Carry, class Format, class Write>
void WriteRowsInOrder(std::size_t rows, State state, Summarize&& summarize, Carry&& carry, Format&& format,
                      Write&& write, std::size_t rowsPerStretch = kRowsPerStretch) {
    if (rows <= 1) return;
    rowsPerStretch = std::max<std::size_t>(rowsPerStretch, 1);
    const std::size_t stretches = (rows - 1 + rowsPerStretch - 1) / rowsPerStretch;
    auto from = [&](std::size_t j) { return 1 + j * rowsPerStretch; };
    auto to = [&](std::size_t j) { return std::min(rows, 1 + (j + 1) * rowsPerStretch); };
    const std::size_t hw = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t threads = std::min(hw, stretches);

    using Summary = decltype(summarize(std::size_t{}, std::size_t{}));
    std::vector<Summary> summaries(stretches);
    FanOut(threads, [&](std::size_t t) {
        for (std::size_t j = stretches * t / threads; j < stretches * (t + 1) / threads; ++j)
            summaries[j] = summarize(from(j), to(j));
    });
    std::vector<State> starts;
    starts.reserve(stretches);
    for (std::size_t j = 0; j < stretches; ++j) {
        starts.push_back(state);
        state = carry(state, summaries[j]);
    }

    const std::size_t group = 2 * threads;
    std::vector<std::string> texts(group);
    for (std::size_t g = 0; g < stretches; g += group) {
        const std::size_t n = std::min(group, stretches - g);
        FanOut(std::min(threads, n), [&](std::size_t t) {
            const std::size_t parts = std::min(threads, n);
            for (std::size_t k = n * t / parts; k < n * (t + 1) / parts; ++k) {
                texts[k].clear();
                format(from(g + k), to(g + k), starts[g + k], texts[k]);
            }
        });
        for (std::size_t k = 0; k < n; ++k)
            write(std::string_view(texts[k]));
    }
}

} // namespace pathscope::detail
