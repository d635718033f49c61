"""What the measuring commands share: the processor time a process has used, the frame rate and
the spread of the frame intervals, and the summary of a set of times (median, 95th percentile,
range)."""
import os
import statistics

HZ = os.sysconf('SC_CLK_TCK')


def ticks(pid):
    """The processor time the process has used so far, user and system, in clock ticks."""
    with open('/proc/%d/stat' % pid) as stat:
        fields = stat.read().rsplit(')', 1)[1].split()
    return int(fields[11]) + int(fields[12])


def share_of_a_core(used_ticks, seconds):
    return 100.0 * used_ticks / HZ / seconds


def print_frames(times):
    """Frames a second and the spread of the intervals between the times (ms) pages were shown."""
    gaps = [b - a for a, b in zip(times, times[1:])]
    print('frames per second: %.2f' % ((len(times) - 1) / (times[-1] - times[0]) * 1000))
    print('frame interval: mean %.2f ms, standard deviation %.3f ms, min %.2f ms, max %.2f ms' %
          (statistics.mean(gaps), statistics.pstdev(gaps), min(gaps), max(gaps)))


def print_times(what, seen, note=''):
    """Each time (ms), then the median, the 95th percentile and the range."""
    seen = sorted(seen)
    print(what + ' (ms):', ' '.join('%.1f' % s for s in seen))
    print('median %.1f ms, 95th percentile %.1f ms, %.1f to %.1f ms, %d presses%s'
          % (statistics.median(seen), seen[max(0, round(0.95 * len(seen)) - 1)], seen[0],
             seen[-1], len(seen), note))
