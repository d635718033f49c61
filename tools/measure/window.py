"""tools/measure.sh window: the running game's presented frames (its --frame-hashes file, whose
third column is each page's time in seconds) and its processor time, over SECONDS after WARMUP.
Arguments: GAME_PID FRAME_HASHES_FILE SECONDS WARMUP"""
import sys
import time

from figures import print_frames, share_of_a_core, ticks

game, frames, seconds, warmup = int(sys.argv[1]), sys.argv[2], float(sys.argv[3]), \
    float(sys.argv[4])
time.sleep(warmup)
t0, c0 = time.monotonic(), ticks(game)
time.sleep(seconds)
t1, c1 = time.monotonic(), ticks(game)
with open(frames) as lines:
    times = [1000 * float(line.split()[2]) for line in lines if line.strip()]
# The last SECONDS of the run.
times = [t for t in times if t >= times[-1] - 1000 * seconds]
print_frames(times)
print('processor time: %.2f %% of one core' % share_of_a_core(c1 - c0, t1 - t0))
