# The core's sources, one place for both builds of it: the program's (sheets/CMakeLists.txt) and the
# fuzz targets' instrumented one (fuzz/CMakeLists.txt). A new source file is added here.
set(TALVIRO_SHEETS_SOURCE_NAMES
  analysis.cpp
  analysis_text.cpp
  analysis_choices.cpp
  analysis_description.cpp
  calculation_message.cpp
  chart_data.cpp
  checked_math.cpp
  coded_text.cpp
  distribution_quantiles.cpp
  document.cpp
  department_profile.cpp
  document_records.cpp
  errors.cpp
  friction.cpp
  measurement_sheet.cpp
  number_read.cpp
  number_scaling.cpp
  number_write.cpp
  processing.cpp
  report_fingerprint.cpp
  result_statement.cpp
  sheet.cpp
  summary_sheet.cpp
  utf8.cpp
)
