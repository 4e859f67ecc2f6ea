#include "platform/Clock.h"
#include "platform/Scheduler.h"

#include <cstdio>

int main(int argc, char** argv)
{
  platform::FixedClock clock;
  platform::Scheduler scheduler(clock);
  platform::Scheduler::SetMain(&scheduler);
  std::puts("quillet");
  return 0;
}
