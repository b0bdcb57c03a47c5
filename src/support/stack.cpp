// Stack bounds of the current thread, and the large-stack thread.

#include "support/stack.hpp"

#include <pthread.h>

#include "support/mem.hpp"

namespace support {

uintptr_t stack_floor() {
  // The initializer runs on a thread's first call and the result is kept per thread, since each
  // thread has its own stack.
  thread_local uintptr_t floor = [] {
    uintptr_t result = 0;
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
      void* low = nullptr;
      size_t size = 0;
      // low is the lowest address of the stack. If either query fails the floor stays 0, and no
      // frame address compares below it.
      if (pthread_attr_getstack(&attr, &low, &size) == 0 && low) result = reinterpret_cast<uintptr_t>(low) + kStackReserve;
      pthread_attr_destroy(&attr);
    }
    return result;
  }();
  return floor;
}

namespace {

struct Job {
  const std::function<int()>* work;
  MemManager* memory;
  int result;
};

void* run_job(void* arg) {
  auto* job = static_cast<Job*>(arg);
  // The run goes on here as the caller's: it takes arena memory where the
  // caller did.
  _mbuddy = job->memory;
  job->result = (*job->work)();
  return nullptr;
}

}  // namespace

int run_on_large_stack(const std::function<int()>& work) {
  Job job{&work, _mbuddy, 0};
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return work();
  pthread_t thread;
  bool started = pthread_attr_setstacksize(&attr, kLargeStackBytes) == 0 &&
                 pthread_create(&thread, &attr, run_job, &job) == 0;
  pthread_attr_destroy(&attr);
  if (!started) return work();
  pthread_join(thread, nullptr);
  return job.result;
}

}  // namespace support
