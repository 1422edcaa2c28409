#pragma once

// Under a file-size limit (ulimit -f), a write past the limit sends SIGXFSZ, which ends the
// process unless it is ignored. Ignored, the write fails with EFBIG as on a full disk, and the
// writer reports it and keeps the old file. Set up once, before anything is written.
void ignoreFileSizeSignal();
