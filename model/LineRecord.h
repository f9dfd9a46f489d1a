// SPDX-License-Identifier: GPL-3.0-or-later
// A line traced ahead on a worker thread.
//
// A line's pixels depend only on its start point, what the run fixes at its
// start, the electrode positions (which bend it) and the stop pixels it
// meets; shading and background only colour it. So a worker can trace a
// coming line on a copy of the scene and a copy of the stop pixels, and
// write down what the run would do: every newly reached pixel with its
// step, whether it read as free and its grey level before shading and
// background, the steps whose grey level cannot be rounded (a fault only
// with shading on), how the line ended, and now and then the whole working
// state, from which the run can recover any step's state by a few
// thousand steps. The run then applies the record step by step with the
// real sheet and the real user.
//
// The worker publishes the record as it grows, so the run can follow a line
// that is still being traced.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Scene.h"
#include "Tracer.h"

namespace brovantik {

// The working values a step leaves in the scene.
struct TLineState {
    TModelPoint Probe;
    TModelPoint Field;
    TModelPoint HalfField;
    Real StepParam = 0.0_r;
    Real PathSum = 0.0_r;
};

TLineState StateOf(const TScene& s);
void SetState(TScene& s, const TLineState& state);

struct TLineEvent {
    uint64_t Step = 0;  // counted from 1 within the line
    int32_t Column = 0;
    int32_t Row = 0;
    TModelPoint Probe;  // after the step's move
    uint8_t Gray = 0;   // with shading on, on a light background
    bool Free = false;
};

struct TGrayFault {
    uint64_t Step = 0;
    uint16_t Flags = 0;
};

struct TCheckpoint {
    uint64_t Step = 0;
    TLineState State;  // after that step
};

// An append-only list one thread writes and another reads up to a count the
// writer has published: its elements never move.
template <class T>
class TGrowingList {
public:
    static constexpr std::size_t ChunkBits = 10;
    static constexpr std::size_t ChunkSize = std::size_t{1} << ChunkBits;
    static constexpr std::size_t MaxChunks = 4096;

    TGrowingList() : chunks_(new std::atomic<T*>[MaxChunks]) {}
    ~TGrowingList()
    {
        for (std::size_t c = 0; c < MaxChunks; ++c) delete[] chunks_[c].load(std::memory_order_relaxed);
    }
    TGrowingList(const TGrowingList&) = delete;
    TGrowingList& operator=(const TGrowingList&) = delete;

    // Writer only. False when full.
    bool Push(const T& value)
    {
        const std::size_t c = size_ >> ChunkBits;
        if (c >= MaxChunks) return false;
        T* chunk = chunks_[c].load(std::memory_order_relaxed);
        if (!chunk) {
            chunk = new T[ChunkSize];
            chunks_[c].store(chunk, std::memory_order_release);
        }
        chunk[size_ & (ChunkSize - 1)] = value;
        ++size_;
        return true;
    }
    std::size_t WrittenSize() const { return size_; }
    // Reader: element i of those published.
    const T& operator[](std::size_t i) const
    {
        return chunks_[i >> ChunkBits].load(std::memory_order_acquire)[i & (ChunkSize - 1)];
    }

private:
    std::unique_ptr<std::atomic<T*>[]> chunks_;
    std::size_t size_ = 0;
};

enum TRecordEnd : uint8_t {
    reStop,        // the last event read as a stop pixel
    reBudget,      // PathSum passed the budget
    reFieldFault,  // the field of EndStep could not be summed
    reMoveFault,   // the move of EndStep faulted
    reCut,         // the worker stopped early (cancelled, or too long to keep)
};

struct TLineRecord {
    int32_t Line = 0;
    TModelPoint Start;

    TGrowingList<TLineEvent> Events;
    TGrowingList<TGrayFault> GrayFaults;
    TGrowingList<TCheckpoint> Checkpoints;

    // What the worker has published: steps 1 … Steps() are traced with
    // their events, grey faults and checkpoints; once Finished(), the line
    // ended at EndStep as End says.
    struct TProgress {
        uint64_t Steps;
        std::size_t Events;
        std::size_t GrayFaults;
        std::size_t Checkpoints;
        bool Finished;
    };
    TProgress Progress() const
    {
        return ProgressWith([] {});
    }
    void Publish(uint64_t steps, bool finished)
    {
        PublishWith(steps, finished, [] {});
    }
    // The same, with between() called after each load or store: a test
    // lets the other side act there, one interleaving after another.
    template <class Between>
    TProgress ProgressWith(Between between) const;
    template <class Between>
    void PublishWith(uint64_t steps, bool finished, Between between);

    // Valid once finished.
    TRecordEnd End = reCut;
    uint64_t EndStep = 0;
    TRunResult FieldResult = rrCompleted;  // reFieldFault
    uint16_t MoveFlags = 0;                // reMoveFault: the move's flags …
    uint16_t EndGrayFlags = 0;             // … and the grey level's
    TLineState Final;                      // the state after EndStep (at a fault: as the run leaves it)

private:
    std::atomic<uint64_t> steps_{0};
    std::atomic<std::size_t> events_{0};
    std::atomic<std::size_t> grayFaults_{0};
    std::atomic<std::size_t> checkpoints_{0};
    std::atomic<bool> finished_{false};
};

// The end is published before the last step count, and read after it: a
// reader that sees the last step also sees the end, and one that sees the
// end takes the step count from it, so no reader meets a line's last step
// as if the line went on.
template <class Between>
TLineRecord::TProgress TLineRecord::ProgressWith(Between between) const
{
    TProgress p{};
    p.Steps = steps_.load(std::memory_order_acquire);
    between();
    p.Finished = finished_.load(std::memory_order_acquire);
    between();
    p.Events = events_.load(std::memory_order_acquire);
    between();
    p.GrayFaults = grayFaults_.load(std::memory_order_acquire);
    between();
    p.Checkpoints = checkpoints_.load(std::memory_order_acquire);
    between();
    if (p.Finished) p.Steps = EndStep;
    return p;
}

template <class Between>
void TLineRecord::PublishWith(uint64_t steps, bool finished, Between between)
{
    events_.store(Events.WrittenSize(), std::memory_order_release);
    between();
    grayFaults_.store(GrayFaults.WrittenSize(), std::memory_order_release);
    between();
    checkpoints_.store(Checkpoints.WrittenSize(), std::memory_order_release);
    between();
    if (finished) {
        finished_.store(true, std::memory_order_release);
        between();
    }
    steps_.store(steps, std::memory_order_release);
    between();
}

// A copy of the sheet's stop pixels: 1 where a pixel reads as free.
struct TStopPixels {
    static constexpr int32_t Size = 680;
    std::vector<uint8_t> Free;
    bool IsFree(int32_t column, int32_t row) const
    {
        if (column < 0 || column >= Size || row < 0 || row >= Size) return true;
        return Free[static_cast<std::size_t>(row) * Size + static_cast<std::size_t>(column)] != 0;
    }
};

// Traces the line from inputs.Probe (a copy of the run's scene at the line's
// start) on the stop pixels, until it ends or cancelled() says to stop.
// Steps are published every few steps. Any thread. A line that carries the
// previous line's last pixel is traced without one: the run compares its
// first pixel with that one when it applies the record.
void TraceLineRecord(TTraceMode mode, const TScene& inputs, bool carriesPreviousPixel, const TStopPixels& stops,
                     TLineRecord& record, const std::function<bool()>& cancelled);

// The exact state after `steps` steps of the recorded line (steps ≥ 1), or,
// with midStep, within step steps + 1 after its field and half field,
// before its move. inputs as given to TraceLineRecord.
TLineState RecoverLineState(TTraceMode mode, const TScene& inputs, const TLineRecord& record, uint64_t steps,
                            bool midStep);

// Steps between two publications and between two checkpoints.
constexpr uint64_t PublishEvery = 16;
constexpr uint64_t CheckpointEvery = 256;

}  // namespace brovantik
