# Sources of src/tools
