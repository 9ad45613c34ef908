# Sources of src/wizard
