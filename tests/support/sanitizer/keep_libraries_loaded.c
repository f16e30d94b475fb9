/* Preloaded (LD_PRELOAD) into the sanitizer test run. At exit freeglut
 * closes the X display, and Mesa then unloads its driver with dlclose before
 * LeakSanitizer looks for leaks; the driver's own leaks would be reported
 * from an unknown module, which no suppression can name. A dlclose that
 * keeps every library mapped lets lsan.supp name the driver instead.
 * Nothing in tabletop unloads libraries, so no behaviour under test
 * changes. */
int dlclose(void *handle) {
  (void)handle;
  return 0;
}
