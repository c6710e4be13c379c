// Clang's thread-safety attributes, so that the compiler checks which mutex
// guards which data: build with clang and -Wthread-safety (`make check`
// does) and a read or write of guarded data without its mutex held fails
// to compile. Other compilers see nothing.
#pragma once

#if defined(__clang__)
#define TEVO_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define TEVO_THREAD_ANNOTATION(x)
#endif

// A type that is a lock (Mutex, below).
#define CAPABILITY(name) TEVO_THREAD_ANNOTATION(capability(name))
// An object that holds a lock for its lifetime (MutexLock).
#define SCOPED_CAPABILITY TEVO_THREAD_ANNOTATION(scoped_lockable)
// Data read or written only with the mutex held.
#define GUARDED_BY(mutex) TEVO_THREAD_ANNOTATION(guarded_by(mutex))
// A function that must be called with the mutex held / not held.
#define REQUIRES(...) TEVO_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
#define EXCLUDES(...) TEVO_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
// A function that takes / lets go of the mutex.
#define ACQUIRE(...) TEVO_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) TEVO_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
